# Compares the dynamic symbols that LIBRARY defines with the entries listed in EXPECTED, after
# spelling the listed parameter types as SPELLINGS (export_spellings.cpp's object) shows them.
#   cmake -DNM=nm -DLIBRARY=libfoundation.so -DEXPECTED=exported_symbols.txt \
#     -DSPELLINGS=export_spellings.o -P check_exports.cmake
foreach(var NM LIBRARY EXPECTED SPELLINGS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_exports.cmake needs -D${var}=...")
  endif()
endforeach()

# nm_listing(OUT FILE FLAGS...): what `nm FLAGS FILE` prints.
function(nm_listing out file)
  execute_process(COMMAND "${NM}" ${ARGN} "${file}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${file}")
  endif()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

nm_listing(nm_output "${LIBRARY}" -D -C --defined-only)

set(exported)
string(REPLACE "\n" ";" nm_lines "${nm_output}")
foreach(line IN LISTS nm_lines)
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    list(APPEND exported "${CMAKE_MATCH_1}")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "unexpected nm line: ${line}")
  endif()
endforeach()
list(REMOVE_DUPLICATES exported)
list(SORT exported)

# The platform's spellings, from the probe object: foundationSpellingOfString(TYPE&) and so on.
nm_listing(probe_output "${SPELLINGS}" -C --defined-only)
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

# With -DSYMBOLS_FILE=... -DPACKAGE=... -DVERSION=... -DSONAME=..., also writes the Debian symbols
# file of those entries, by their linkage names (constructor and destructor variants each), for
# the runtime package: dpkg-shlibdeps then gives packages built against the library a dependency
# on the version that introduced each symbol they use.
if(DEFINED SYMBOLS_FILE)
  nm_listing(mangled_output "${LIBRARY}" -D --defined-only)
  string(REGEX MATCHALL "[^\n ]+\n" mangled_names "${mangled_output}")
  list(TRANSFORM mangled_names STRIP)
  list(SORT mangled_names)
  set(symbols "${SONAME} ${PACKAGE} #MINVER#\n* Build-Depends-Package: ${PACKAGE_DEV}\n")
  foreach(name IN LISTS mangled_names)
    string(APPEND symbols " ${name}@Base ${VERSION}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${SYMBOLS_FILE}" CONTENT "${symbols}")
  message(STATUS "wrote ${SYMBOLS_FILE}")
endif()
