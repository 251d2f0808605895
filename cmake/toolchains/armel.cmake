# 32-bit ARM with software floating point (armel), cross-compiled with Debian's
# arm-linux-gnueabi toolchain; tests run under qemu-arm.
#   cmake --workflow --preset cross-armel
set(CMAKE_SYSTEM_PROCESSOR arm)
set(foundation_target arm-linux-gnueabi)
set(foundation_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
