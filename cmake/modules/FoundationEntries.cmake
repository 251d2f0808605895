# The library's exported entries, foundation/entries.txt, read one way by all that need them: the
# export check (scripts/check_exports.cmake), the Debian symbols file (scripts/debian_symbols.cmake)
# and the surface test, which is generated from them.
#
#   foundation_read_entries(<file> <entries> <releases>)
#       the entries as the file spells them and the release that brought each, two lists in the
#       file's order; stops at a line that is neither a comment nor "<X.Y.Z> <entry>"
#   foundation_respell_entries(<entries> <spellings object> <nm>)          (in -P scripts)
#       <entries> respelled as this platform demangles its parameter types (std::string as
#       std::__cxx11::basic_string<...>, long double as __float128, ...), which the probe object
#       export_spellings.cpp, built with the library's settings, shows
function(foundation_read_entries file out_entries out_releases)
  file(STRINGS "${file}" lines)
  set(entries)
  set(releases)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) (ulx::foundation::.+)$")
      message(FATAL_ERROR "${file}: not \"<release> <entry>\": ${line}")
    endif()
    list(APPEND releases ${CMAKE_MATCH_1})
    list(APPEND entries "${CMAKE_MATCH_2}")
  endforeach()
  if(NOT entries)
    message(FATAL_ERROR "${file} lists no entry")
  endif()
  set(${out_entries} "${entries}" PARENT_SCOPE)
  set(${out_releases} "${releases}" PARENT_SCOPE)
endfunction()

function(foundation_respell_entries entries_variable spellings nm)
  execute_process(COMMAND "${nm}" -C --defined-only "${spellings}" OUTPUT_VARIABLE probe_output
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${nm} could not read ${spellings}")
  endif()
  foreach(kind String Function LongDouble)
    if(NOT probe_output MATCHES "foundationSpellingOf${kind}\\(([^\n]+)\\)\n")
      message(FATAL_ERROR "no foundationSpellingOf${kind} in ${spellings}:\n${probe_output}")
    endif()
    set(spelling_${kind} "${CMAKE_MATCH_1}")
  endforeach()
  string(REGEX REPLACE "&$" "" spelling_String "${spelling_String}")
  set(respelled)
  foreach(entry IN LISTS ${entries_variable})
    string(REPLACE "std::string" "${spelling_String}" entry "${entry}")
    string(REPLACE "std::function<void ()>" "${spelling_Function}" entry "${entry}")
    string(REPLACE "long double" "${spelling_LongDouble}" entry "${entry}")
    list(APPEND respelled "${entry}")
  endforeach()
  set(${entries_variable} "${respelled}" PARENT_SCOPE)
endfunction()
