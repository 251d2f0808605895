# The library's own calls between its entries bind inside LIBRARY, a Windows DLL: its import
# table names no symbol of ulx::foundation, which another module could then provide. The PE
# counterpart of check_internal_binding.cmake (a DLL calls its own functions directly unless it
# imports them).
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DLIBRARY=libfoundation-1.dll \
#     -P check_dll_internal_binding.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(OBJDUMP LIBRARY)
foundation_run(headers "${OBJDUMP}" -p "${LIBRARY}")
# The import tables: from "The Import Tables" up to the export table.
string(FIND "${headers}" "The Import Tables" begin)
if(begin EQUAL -1)
  message(FATAL_ERROR "no import table in ${LIBRARY}")
endif()
string(SUBSTRING "${headers}" ${begin} -1 imports)
string(FIND "${imports}" "There is an export table" end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${imports}" 0 ${end} imports)
endif()
if(imports MATCHES "[^\n]*_ZN[KS]?3ulx10foundation[^\n]*")
  message(FATAL_ERROR "${LIBRARY} imports an entry of the library's own:\n${CMAKE_MATCH_0}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${imports}")
list(TRANSFORM dlls REPLACE "^DLL Name: " "")
list(JOIN dlls ", " dlls)
message(STATUS "internal calls bind inside the library; it imports from ${dlls} only")
