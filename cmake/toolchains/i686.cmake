# 32-bit x86 with SSE math, cross-compiled with Debian's i686-linux-gnu toolchain. The tests run
# natively on an x86-64 kernel, through the target's own loader (qemu-i386 hangs on threads).
#   cmake --workflow --preset cross-i686
set(CMAKE_SYSTEM_PROCESSOR i686)
set(foundation_target i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CROSSCOMPILING_EMULATOR
  /usr/i686-linux-gnu/lib/ld-linux.so.2 --library-path /usr/i686-linux-gnu/lib)
