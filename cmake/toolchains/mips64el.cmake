# mips64el, cross-compiled with Debian's mips64el-linux-gnuabi64 toolchain; tests run under
# qemu-mips64el.
#   cmake --workflow --preset cross-mips64el
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(foundation_target mips64el-linux-gnuabi64)
set(foundation_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
