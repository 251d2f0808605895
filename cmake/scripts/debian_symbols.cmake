# Writes the Debian symbols file of the runtime package: every symbol LIBRARY exports, by its
# linkage name (constructor and destructor variants each), introduced in VERSION. dpkg-shlibdeps
# then gives packages built against the library a dependency on the version that introduced each
# symbol they use. The build runs check_exports.cmake first, so that these are exactly the entries.
#   cmake -DNM=nm -DLIBRARY=libfoundation.so -DSYMBOLS_FILE=symbols -DSONAME=libfoundation.so.1 \
#     -DPACKAGE=libfoundation1 -DPACKAGE_DEV=libfoundation-dev -DVERSION=1.0.0 -P debian_symbols.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(NM LIBRARY SYMBOLS_FILE SONAME PACKAGE PACKAGE_DEV VERSION)

foundation_run(nm_output "${NM}" -D --defined-only "${LIBRARY}")
string(REGEX MATCHALL "[^\n ]+\n" names "${nm_output}")
list(TRANSFORM names STRIP)
list(SORT names)
set(symbols "${SONAME} ${PACKAGE} #MINVER#\n* Build-Depends-Package: ${PACKAGE_DEV}\n")
foreach(name IN LISTS names)
  string(APPEND symbols " ${name}@Base ${VERSION}\n")
endforeach()
file(CONFIGURE OUTPUT "${SYMBOLS_FILE}" CONTENT "${symbols}")
message(STATUS "wrote ${SYMBOLS_FILE}")
