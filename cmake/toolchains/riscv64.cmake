# riscv64, cross-compiled with Debian's riscv64-linux-gnu toolchain; tests run under qemu-riscv64.
#   cmake --workflow --preset cross-riscv64
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(foundation_target riscv64-linux-gnu)
set(foundation_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
