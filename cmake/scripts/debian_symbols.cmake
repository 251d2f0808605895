# Writes the runtime package's symbols and shlibs files. Each symbol LIBRARY exports, by its
# linkage name (constructor and destructor variants each), carries the release that brought its
# entry in ENTRIES (foundation/entries.txt), so that dpkg-shlibdeps gives a program built against
# the library a dependency on the release that brought what it uses, and no later one. An entry
# newer than RELEASE (the last release, this build's own version) is new in this snapshot build,
# VERSION; a release build (VERSION equal to RELEASE) may list none. The shlibs file, for tools
# that do not read symbols files, asks for the newest of those versions. The build runs
# check_exports.cmake first, so that the symbols are exactly the entries.
#   cmake -DNM=nm -DLIBRARY=libfoundation.so -DENTRIES=entries.txt -DSPELLINGS=export_spellings.o \
#     -DSYMBOLS_FILE=symbols -DSHLIBS_FILE=shlibs -DSONAME=libfoundation.so.1 -DPACKAGE=libfoundation1 \
#     -DPACKAGE_DEV=libfoundation-dev -DRELEASE=<last release> -DVERSION=<package version> \
#     -P debian_symbols.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
include(FoundationEntries)
foundation_require(NM LIBRARY ENTRIES SPELLINGS SYMBOLS_FILE SHLIBS_FILE SONAME PACKAGE PACKAGE_DEV
  RELEASE VERSION)

foundation_read_entries("${ENTRIES}" entries releases)
foundation_respell_entries(entries "${SPELLINGS}" "${NM}")
# The version each entry's symbols carry, and the newest of them (a snapshot's version is not a
# plain X.Y.Z, so it is never compared as one).
set(versions)
set(newest 0.0.0)
foreach(entry release IN ZIP_LISTS entries releases)
  if(release VERSION_GREATER RELEASE)
    if(VERSION STREQUAL RELEASE)
      message(FATAL_ERROR "${ENTRIES} lists ${entry} as new in ${release}, but this is release "
        "${RELEASE}: give it the release that brings it")
    endif()
    list(APPEND versions ${VERSION})
    set(new_in_snapshot ON)
  else()
    list(APPEND versions ${release})
    if(release VERSION_GREATER newest)
      set(newest ${release})
    endif()
  endif()
endforeach()
if(new_in_snapshot)
  set(newest ${VERSION})
endif()

# The linkage names and their demangled forms, name for name (both in the table's order).
foundation_dynamic_symbols(names "${NM}" "${LIBRARY}")
foundation_dynamic_symbols(demangled_names "${NM}" "${LIBRARY}" DEMANGLED)
set(lines)
foreach(name entry IN ZIP_LISTS names demangled_names)
  list(FIND entries "${entry}" index)
  if(index EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} exports ${name} (${entry}), which ${ENTRIES} does not list")
  endif()
  list(GET versions ${index} version)
  list(APPEND lines " ${name}@Base ${version}")
endforeach()
list(SORT lines)
list(JOIN lines "\n" symbols)
file(CONFIGURE OUTPUT "${SYMBOLS_FILE}"
  CONTENT "${SONAME} ${PACKAGE} #MINVER#\n* Build-Depends-Package: ${PACKAGE_DEV}\n${symbols}\n")
string(REGEX REPLACE "\\.so\\.([0-9]+)$" " \\1" library_and_major "${SONAME}")  # libfoundation 1
file(CONFIGURE OUTPUT "${SHLIBS_FILE}" CONTENT "${library_and_major} ${PACKAGE} (>= ${newest})\n")
list(LENGTH lines symbol_count)
message(STATUS "wrote ${SYMBOLS_FILE}: ${symbol_count} linkage names, the newest from ${newest}")
