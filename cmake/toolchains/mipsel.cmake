# 32-bit mipsel, cross-compiled with Debian's mipsel-linux-gnu toolchain; tests run under
# qemu-mipsel.
#   cmake --workflow --preset cross-mipsel
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(foundation_target mipsel-linux-gnu)
set(foundation_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
