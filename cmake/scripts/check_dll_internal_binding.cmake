# The library's own calls between its entries bind inside LIBRARY, a Windows DLL: its import
# table names no symbol of ulx::foundation, which another module could then provide. The PE
# counterpart of check_internal_binding.cmake (a DLL calls its own functions directly unless it
# imports them).
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DLIBRARY=libfoundation-1.dll \
#     -P check_dll_internal_binding.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(OBJDUMP LIBRARY)
foundation_dll_imports(imported "${OBJDUMP}" "${LIBRARY}")  # "<name> <dll>" for each name
set(dlls)
foreach(entry IN LISTS imported)
  if(entry MATCHES "^_ZN[KS]?3ulx10foundation")
    message(FATAL_ERROR "${LIBRARY} imports an entry of the library's own: ${entry}")
  endif()
  string(REGEX REPLACE "^[^ ]+ " "" dll "${entry}")
  list(APPEND dlls "${dll}")
endforeach()
list(REMOVE_DUPLICATES dlls)
list(JOIN dlls ", " dlls)
message(STATUS "internal calls bind inside the library; it imports from ${dlls} only")
