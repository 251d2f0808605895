# The library's own calls between its entries (isZero -> isEqual, trim -> ltrim/rtrim, ...) bind
# inside the library: no dynamic relocation of LIBRARY may name a symbol of ulx::foundation, or
# a caller could interpose it and every internal call would pay a PLT hop.
#   cmake -DREADELF=readelf -DLIBRARY=libfoundation.so -P check_internal_binding.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(READELF LIBRARY)
foundation_run(relocations "${READELF}" -r -W "${LIBRARY}")
if(relocations MATCHES "[^\n]*_ZN3ulx10foundation[^\n]*")
  message(FATAL_ERROR "a call into the library's own entry goes through a relocation:\n${CMAKE_MATCH_0}")
endif()
message(STATUS "internal calls bind inside the library")
