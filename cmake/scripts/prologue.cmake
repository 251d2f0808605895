# What every -P script of this project begins with:
#   include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
#   foundation_require(VAR...)                  stops unless each -DVAR=... was given
#   foundation_run(<out> <program> <args>...)   <out> is what the program printed; stops if it fails
#   foundation_list_lines(<out> <text>)         the non-empty lines of <text>, as a list
# A check prints one line when it passes, and stops with its own message when it does not.
# A -P script runs without a project, so it sets the policies of the CMake versions it is written
# for (the list commands keep empty elements, as the project's own code expects).
cmake_policy(VERSION 3.20...3.25)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../modules)
get_filename_component(foundation_script_name "${CMAKE_SCRIPT_MODE_FILE}" NAME)

macro(foundation_require)
  foreach(foundation_required IN ITEMS ${ARGN})
    if(NOT DEFINED ${foundation_required})
      message(FATAL_ERROR "${foundation_script_name} needs -D${foundation_required}=...")
    endif()
  endforeach()
endmacro()

function(foundation_run out program)
  execute_process(COMMAND "${program}" ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${program} ${command} failed (${result}):\n${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(foundation_list_lines out text)
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines EXCLUDE REGEX "^$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
