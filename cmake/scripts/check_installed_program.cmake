# The program that a project built in BUILD_DIR installs (cmake --install into PREFIX) starts
# from there, with no LD_LIBRARY_PATH, and prints its "ok" lines: it finds libfoundation the way
# the project arranged for its installed programs (an install RPATH), not through its build tree.
#   cmake -DBUILD_DIR=dir -DPREFIX=dir -DPROGRAM=bin/consumer -P check_installed_program.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(BUILD_DIR PREFIX PROGRAM)
file(REMOVE_RECURSE "${PREFIX}")
foundation_run(ignored "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")
unset(ENV{LD_LIBRARY_PATH})
foundation_run_consumer(lines "${PREFIX}/${PROGRAM}")
list(LENGTH lines count)
message(STATUS "${PREFIX}/${PROGRAM}, installed, starts and prints ${count} ok lines")
