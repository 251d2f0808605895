# 64-bit Windows, cross-compiled with Debian's MinGW-w64 GCC; the tests run under Wine
# (cmake/toolchains/mingw-w64.cmake has what the Windows targets share).
#   cmake --workflow --preset cross-windows
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
