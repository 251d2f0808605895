# 32-bit Windows with SSE math, as cmake/toolchains/i686.cmake builds 32-bit Linux (the library
# refuses x87 excess precision), cross-compiled with Debian's MinGW-w64 GCC; the tests run under
# Wine, which needs its 32-bit part (wine32:i386) for them (cmake/toolchains/mingw-w64.cmake has
# what the Windows targets share).
#   cmake -S . -B build/cross-windows-i686 -G Ninja --toolchain cmake/toolchains/mingw-w64-i686.cmake \
#     -DCMAKE_BUILD_TYPE=Debug -DFOUNDATION_GTEST_SOURCE_DIR=/usr/src/googletest -DBUILD_TESTING=ON
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
