# aarch64, cross-compiled with Debian's aarch64-linux-gnu toolchain; tests run under qemu-aarch64.
#   cmake --workflow --preset cross-aarch64
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(foundation_target aarch64-linux-gnu)
set(foundation_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
