# The library's own calls between its entries (isZero -> isEqual, trim -> ltrim/rtrim, ...) bind
# inside the library: nothing that the dynamic loader fills in may name a symbol of
# ulx::foundation, or a caller could interpose it and every internal call would pay a PLT hop.
# That is no dynamic relocation naming one, and, on MIPS, where a call through the GOT needs no
# relocation of its own, no global GOT entry for one either (readelf -A).
#   cmake -DREADELF=readelf -DLIBRARY=libfoundation.so -P check_internal_binding.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(READELF LIBRARY)
foundation_run(relocations "${READELF}" -r -W "${LIBRARY}")
if(relocations MATCHES "[^\n]*_ZN[KS]?3ulx10foundation[^\n]*")
  message(FATAL_ERROR "a call into the library's own entry goes through a relocation:\n${CMAKE_MATCH_0}")
endif()
foundation_run(architecture "${READELF}" -A -W "${LIBRARY}")
set(checked "its dynamic relocations")
string(FIND "${architecture}" "Global entries:" global_entries)
if(NOT global_entries EQUAL -1)
  string(SUBSTRING "${architecture}" ${global_entries} -1 global_got)
  if(global_got MATCHES "[^\n]*_ZN[KS]?3ulx10foundation[^\n]*")
    message(FATAL_ERROR "a call into the library's own entry goes through the GOT, whose global "
      "entry the loader fills in:\n${CMAKE_MATCH_0}")
  endif()
  set(checked "its dynamic relocations and global GOT entries")
endif()
message(STATUS "internal calls bind inside the library (${checked} name none of its entries)")
