# The other half of a check's test: runs the command after --, a check fed the fault it exists
# for, and passes only if the check fails with its own message, EXPECTED: a regular expression
# matched against its output with every run of blanks and line breaks made one space, since CMake
# wraps the lines of its messages. A check that passes, or fails for another reason, fails here.
#   cmake "-DEXPECTED=regex" -P expect_failure.cmake -- cmake -DLIBRARY=broken.so -P check_hardening.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(EXPECTED)
set(command)
set(after_separator OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_separator ON)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "expect_failure.cmake: no command after --")
endif()
execute_process(COMMAND ${command} OUTPUT_VARIABLE output ERROR_VARIABLE output
  RESULT_VARIABLE result)
string(REPLACE ";" " " shown "${command}")
if(result EQUAL 0)
  message(FATAL_ERROR "passed, though fed its fault: ${shown}\n${output}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flattened "${output}")
if(NOT flattened MATCHES "${EXPECTED}")
  message(FATAL_ERROR "failed (${result}), but not with '${EXPECTED}': ${shown}\n${output}")
endif()
message(STATUS "caught, as it should be: ${CMAKE_MATCH_0}")
