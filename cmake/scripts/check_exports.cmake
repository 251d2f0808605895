# Compares the dynamic symbols that LIBRARY defines with the entries of ENTRIES
# (foundation/entries.txt), both ways, after spelling the listed parameter types as SPELLINGS
# (export_spellings.cpp's object) shows them.
#   cmake -DNM=nm -DLIBRARY=libfoundation.so -DENTRIES=entries.txt -DSPELLINGS=export_spellings.o \
#     -P check_exports.cmake
# A Windows DLL has no dynamic symbol table: its entries are the names of its export table, which
# -DOBJDUMP=<target>-objdump -DCXXFILT=<target>-c++filt read and demangle instead.
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
include(FoundationEntries)
foundation_require(NM LIBRARY ENTRIES SPELLINGS)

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
  # An export's name is the name as the compiler mangled it, without the leading underscore that a
  # 32-bit x86 image adds to its symbols, and which that target's c++filt takes off by default.
  foundation_run(demangled "${CXXFILT}" --no-strip-underscore ${rows})
  foundation_list_lines(exported "${demangled}")
else()
  foundation_dynamic_symbols(exported "${NM}" "${LIBRARY}" DEMANGLED)
endif()
list(REMOVE_DUPLICATES exported)  # constructor and destructor variants count once
list(SORT exported)

foundation_read_entries("${ENTRIES}" expected releases)
foundation_respell_entries(expected "${SPELLINGS}" "${NM}")
list(SORT expected)

set(unexpected ${exported})
list(REMOVE_ITEM unexpected ${expected})
set(missing ${expected})
if(exported)
  list(REMOVE_ITEM missing ${exported})
endif()
if(unexpected OR missing)
  string(REPLACE ";" "\n  " unexpected_text "${unexpected}")
  string(REPLACE ";" "\n  " missing_text "${missing}")
  message(FATAL_ERROR "the exported symbols of ${LIBRARY} differ from ${ENTRIES}\n"
    "exported but not listed:\n  ${unexpected_text}\nlisted but not exported:\n  ${missing_text}")
endif()
list(LENGTH exported exported_count)
message(STATUS "${exported_count} exported entries, exactly those of ${ENTRIES}")
