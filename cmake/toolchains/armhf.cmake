# 32-bit ARM with hardware floating point (armhf), cross-compiled with Debian's
# arm-linux-gnueabihf toolchain; tests run under qemu-arm.
#   cmake --workflow --preset cross-armhf
set(CMAKE_SYSTEM_PROCESSOR arm)
set(foundation_target arm-linux-gnueabihf)
set(foundation_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
