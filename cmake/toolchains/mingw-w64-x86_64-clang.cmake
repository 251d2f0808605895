# 64-bit Windows with Clang (--target=x86_64-w64-mingw32) on Debian's MinGW-w64 GCC runtime:
# its libstdc++ headers and libraries (the posix thread model) and binutils. The tests run under
# Wine, as with cmake/toolchains/mingw-w64-x86_64.cmake, whose settings this file takes.
#   cmake --workflow --preset cross-windows-clang
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
# Clang looks for GCC's C++ headers under .../x86_64-w64-mingw32/<version>, Debian installs them
# under <version>-posix: they are named here (before Clang's own search, which finds none of
# them), with the directory of GCC's libraries.
set(foundation_gcc_dir ${foundation_compiler_runtime_dir})
set(CMAKE_CXX_FLAGS_INIT "-isystem ${foundation_gcc_dir}/include/c++ -isystem ${foundation_gcc_dir}/include/c++/x86_64-w64-mingw32 -isystem ${foundation_gcc_dir}/include/c++/backward")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${foundation_gcc_dir}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-L${foundation_gcc_dir}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-L${foundation_gcc_dir}")
# GCC's posix thread model links winpthread by itself; Clang's driver does not: libstdc++'s
# threads need it after every object (CMake's usual Windows libraries follow).
set(CMAKE_CXX_STANDARD_LIBRARIES "-lpthread -lkernel32 -luser32 -lgdi32 -lwinspool -lshell32 -lole32 -loleaut32 -luuid -lcomdlg32 -ladvapi32"
  CACHE STRING "Libraries linked into every C++ program and library")
# The checks of the DLL read it with the MinGW-w64 binutils (objdump, its c++filt, nm).
find_program(CMAKE_NM x86_64-w64-mingw32-nm)
find_program(CMAKE_OBJDUMP x86_64-w64-mingw32-objdump)
find_program(CMAKE_READELF x86_64-w64-mingw32-readelf)
find_program(CMAKE_STRIP x86_64-w64-mingw32-strip)
