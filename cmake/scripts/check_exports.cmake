# Compares the dynamic symbols that LIBRARY defines with the entries listed in EXPECTED, after
# spelling the listed parameter types as SPELLINGS (export_spellings.cpp's object) shows them.
#   cmake -DNM=nm -DLIBRARY=libfoundation.so -DEXPECTED=exported_symbols.txt \
#     -DSPELLINGS=export_spellings.o -P check_exports.cmake
# A Windows DLL has no dynamic symbol table: its entries are the names of its export table, which
# -DOBJDUMP=<target>-objdump -DCXXFILT=<target>-c++filt read and demangle instead.
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(NM LIBRARY EXPECTED SPELLINGS)

set(exported)
if(DEFINED OBJDUMP)
  foundation_require(CXXFILT)
  # objdump -p: the export table's names, one "\t[ ordinal] name" line each, after the
  # "[Ordinal/Name Pointer] Table" heading and up to the next blank line.
  foundation_run(headers "${OBJDUMP}" -p "${LIBRARY}")
  if(NOT headers MATCHES "\\[Ordinal/Name Pointer\\] Table\n(([^\n]+\n)*)")
    message(FATAL_ERROR "${LIBRARY} has no export table")
  endif()
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" rows "${CMAKE_MATCH_1}")
  list(TRANSFORM rows REPLACE "^\\[ *[0-9]+\\] " "")
  foundation_run(demangled "${CXXFILT}" ${rows})
  foundation_list_lines(exported "${demangled}")
  list(LENGTH exported name_count)
  message(STATUS "the export table of ${LIBRARY} has ${name_count} names")
else()
  foundation_run(nm_output "${NM}" -D -C --defined-only "${LIBRARY}")
  foundation_list_lines(nm_lines "${nm_output}")
  foreach(line IN LISTS nm_lines)
    if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
      message(FATAL_ERROR "unexpected nm line: ${line}")
    endif()
    list(APPEND exported "${CMAKE_MATCH_1}")
  endforeach()
endif()
list(REMOVE_DUPLICATES exported)
list(SORT exported)

# The platform's spellings, from the probe object: foundationSpellingOfString(TYPE&) and so on.
foundation_run(probe_output "${NM}" -C --defined-only "${SPELLINGS}")
foreach(kind String Function LongDouble)
  if(NOT probe_output MATCHES "foundationSpellingOf${kind}\\(([^\n]+)\\)\n")
    message(FATAL_ERROR "no foundationSpellingOf${kind} in ${SPELLINGS}:\n${probe_output}")
  endif()
  set(spelling_${kind} "${CMAKE_MATCH_1}")
endforeach()
string(REGEX REPLACE "&$" "" spelling_String "${spelling_String}")
message(STATUS "this platform spells std::string as ${spelling_String}, "
  "std::function<void ()> as ${spelling_Function}, long double as ${spelling_LongDouble}")

file(STRINGS "${EXPECTED}" expected_lines)
set(expected)
foreach(line IN LISTS expected_lines)
  if(NOT line MATCHES "^#" AND NOT line STREQUAL "")
    string(REPLACE "std::string" "${spelling_String}" line "${line}")
    string(REPLACE "std::function<void ()>" "${spelling_Function}" line "${line}")
    string(REPLACE "long double" "${spelling_LongDouble}" line "${line}")
    list(APPEND expected "${line}")
  endif()
endforeach()
list(SORT expected)

set(unexpected ${exported})
list(REMOVE_ITEM unexpected ${expected})
set(missing ${expected})
if(exported)
  list(REMOVE_ITEM missing ${exported})
endif()
list(LENGTH exported exported_count)
if(unexpected OR missing)
  string(REPLACE ";" "\n  " unexpected_text "${unexpected}")
  string(REPLACE ";" "\n  " missing_text "${missing}")
  message(FATAL_ERROR "exported symbols differ from ${EXPECTED}\n"
    "exported but not listed:\n  ${unexpected_text}\nlisted but not exported:\n  ${missing_text}")
endif()
message(STATUS "${exported_count} exported entries, as listed")
