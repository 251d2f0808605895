# The library's own calls between its entries (isZero -> isEqual, trim -> ltrim/rtrim, ...) bind
# inside the library: no dynamic relocation of LIBRARY may name a symbol of ulx::foundation, or
# a caller could interpose it and every internal call would pay a PLT hop.
foreach(var READELF LIBRARY)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_internal_binding.cmake needs -D${var}=...")
  endif()
endforeach()
execute_process(COMMAND "${READELF}" -r -W "${LIBRARY}" OUTPUT_VARIABLE relocations RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READELF} failed on ${LIBRARY}")
endif()
if(relocations MATCHES "[^\n]*_ZN3ulx10foundation[^\n]*")
  message(FATAL_ERROR "a call into the library's own entry goes through a relocation:\n${CMAKE_MATCH_0}")
endif()
message(STATUS "internal calls bind inside the library")
