# What every -P script of this project begins with:
#   include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
#   foundation_require(VAR...)                  stops unless each -DVAR=... was given
#   foundation_run(<out> <program> <args>...)   <out> is what the program printed; stops if it fails
#   foundation_list_lines(<out> <text>)         the non-empty lines of <text>, as a list
#   foundation_run_consumer(<out> <program>...) runs a consumer program; <out> is its "ok" lines,
#                                               and it stops if the program printed none
#   foundation_dll_imports(<out> <objdump> <dll>) the names a Windows DLL imports, each as
#                                               "<name> <from DLL>"; stops if none can be read
#   foundation_dynamic_symbols(<out> <nm> <library> [DEMANGLED])
#                                               the names of the dynamic symbols an ELF library
#                                               defines, in its table's order (demangled with
#                                               DEMANGLED); stops on a line it cannot read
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

function(foundation_run_consumer out program)
  foundation_run(output "${program}" ${ARGN})
  foundation_list_lines(lines "${output}")
  list(FILTER lines INCLUDE REGEX "^ok ")
  if(NOT lines)
    message(FATAL_ERROR "${program} ran, but printed no 'ok' line:\n${output}")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# objdump -p: after "The Import Tables", each DLL's "DLL Name: <dll>" and its "vma:  Hint/Ord
# Member-Name" heading, then one "\t<vma>\t <hint>  <name>" line per name, up to a blank line.
function(foundation_dll_imports out objdump dll)
  foundation_run(headers "${objdump}" -p "${dll}")
  string(FIND "${headers}" "The Import Tables" begin)
  if(begin EQUAL -1)
    message(FATAL_ERROR "no import table in ${dll}")
  endif()
  string(SUBSTRING "${headers}" ${begin} -1 tables)
  string(REGEX MATCHALL "DLL Name: [^\n]+\n[^\n]*Member-Name[^\n]*\n([^\n]+\n)*" blocks "${tables}")
  set(imported)
  foreach(block IN LISTS blocks)
    string(REGEX MATCH "^DLL Name: ([^\n]+)" from "${block}")
    set(from "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "\n\t[0-9a-fA-F]+\t +[0-9]+ +[^\n ]+" rows "${block}")
    foreach(row IN LISTS rows)
      string(REGEX MATCH "[^ ]+$" name "${row}")
      list(APPEND imported "${name} ${from}")
    endforeach()
  endforeach()
  if(NOT imported)
    message(FATAL_ERROR "no imported name could be read from the import table of ${dll}")
  endif()
  set(${out} "${imported}" PARENT_SCOPE)
endfunction()

function(foundation_dynamic_symbols out nm library)
  set(demangle)
  if("DEMANGLED" IN_LIST ARGN)
    set(demangle -C)
  endif()
  foundation_run(listing "${nm}" -D -p ${demangle} --defined-only "${library}")
  foundation_list_lines(lines "${listing}")
  set(names)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
      message(FATAL_ERROR "unexpected nm line: ${line}")
    endif()
    list(APPEND names "${CMAKE_MATCH_1}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
