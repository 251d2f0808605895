# The library built with a builder's floating-point flags (FLAGS, in CMAKE_CXX_FLAGS) by COMPILER,
# in Release, in BINARY_DIR: either the build refuses with the library's own message (a compile
# of float_compare.cpp that sees fast-math or x87 excess precision), or the comparison tests pass,
# with the sweep over every float bit pattern. A build that fails in any other way fails here.
#   cmake -DSOURCE_DIR=. -DBINARY_DIR=dir -DGENERATOR=Ninja -DCOMPILER=g++ "-DFLAGS=-Ofast" \
#     -P check_fast_math.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(SOURCE_DIR BINARY_DIR GENERATOR COMPILER FLAGS)
set(refusal "must not be built with -ffast-math|needs FLT_EVAL_METHOD == 0")
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${FLAGS}"
    -DBUILD_TESTING=ON -DFOUNDATION_INSTALL=OFF
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FLAGS}: the build failed, and not with the library's refusal "
    "(configuring failed):\n${log}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target float_compare_test float_compare_exhaustive_test
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  if(log MATCHES "${refusal}")
    message(STATUS "${FLAGS}: refused, with the library's message (${CMAKE_MATCH_0})")
    return()
  endif()
  message(FATAL_ERROR "${FLAGS}: the build failed, and not with the library's refusal:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BINARY_DIR} -L comparison
    --output-on-failure -V
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FLAGS}: the comparisons are wrong:\n${log}")
endif()
string(REGEX MATCH "checked 4294967296 float bit patterns[^\n]*: 0 mismatches" sweep "${log}")
if(NOT sweep)
  message(FATAL_ERROR "${FLAGS}: the comparison tests pass, but the sweep over every float bit "
    "pattern did not run:\n${log}")
endif()
string(REGEX MATCH "[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+" summary "${log}")
message(STATUS "${FLAGS}: built, and its comparisons are right (${summary}; ${sweep})")
