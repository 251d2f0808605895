# s390x, cross-compiled with Debian's s390x-linux-gnu toolchain; tests run under qemu-s390x.
#   cmake --workflow --preset cross-s390x
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(foundation_target s390x-linux-gnu)
set(foundation_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
