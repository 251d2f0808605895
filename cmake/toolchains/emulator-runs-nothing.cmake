# The 32-bit x86 build of cmake/toolchains/i686.cmake with an emulator that runs nothing and exits
# 0, as Wine without its 32-bit part does: the row that shows such a run fails its tests instead
# of passing them (cmake/toolchains/emulated-run.sh). Its workflow must fail.
#   cmake --workflow --preset emulator-runs-nothing
include(${CMAKE_CURRENT_LIST_DIR}/i686.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR true)
