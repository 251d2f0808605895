# What the MinGW-w64 toolchain files share, for the processor each sets first
# (CMAKE_SYSTEM_PROCESSOR: x86_64 or i686): Debian's MinGW-w64 GCC for that target (the posix
# thread model, whose libstdc++ has std::thread), and the tests under Wine, as qemu-user runs the
# other processors. Not a toolchain file itself: cmake/toolchains/mingw-w64-<processor>.cmake are.
# Each build tree gets its own Wine prefix, <build>/wine-prefix, made once by the build; the
# compiler's runtime DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll or, on i686, libgcc_s_dw2-1.dll,
# libwinpthread-1.dll) are found through WINEPATH, set by cmake/toolchains/wine-run.sh.
set(foundation_mingw_target ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${foundation_mingw_target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${foundation_mingw_target}-g++-posix)
set(CMAKE_RC_COMPILER ${foundation_mingw_target}-windres)
# The target's libraries under /usr/<target>; and whatever a project is pointed at with
# CMAKE_PREFIX_PATH (an unpacked foundation .zip, say): those are roots of their own, so that the
# ONLY modes below find a package there, as they would natively, instead of looking for it under
# /usr/<target>/<that path>.
set(CMAKE_FIND_ROOT_PATH /usr/${foundation_mingw_target} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Where the compiler's runtime DLLs are: libstdc++ and libgcc beside the compiler's own
# libraries, winpthread in the target's library directory.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE foundation_libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(foundation_compiler_runtime_dir "${foundation_libstdcxx_dll}" DIRECTORY)
set(FOUNDATION_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
  --prefix ${FOUNDATION_WINE_PREFIX}
  --path ${foundation_compiler_runtime_dir} --path /usr/${foundation_mingw_target}/lib --)
