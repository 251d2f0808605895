# Loading the library must run none of its own code. LIBRARY may not define static initialisers
# (_GLOBAL__sub_I_*), writable data of its own, or any .init_array entry beyond those the toolchain adds to
# every shared library, which REFERENCE (an empty library built with the same flags) shows.
foreach(var NM READELF LIBRARY REFERENCE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_no_initialisers.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND "${NM}" -C --defined-only "${LIBRARY}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
if(symbols MATCHES "_GLOBAL__sub_I_[^\n]*")
  message(FATAL_ERROR "static initialiser in ${LIBRARY}: ${CMAKE_MATCH_0}")
endif()
if(symbols MATCHES "[0-9a-f]+ [bBdDuvV] [^\n]*ulx::foundation[^\n]*")
  message(FATAL_ERROR "writable data of the library's own in ${LIBRARY}: ${CMAKE_MATCH_0}")
endif()

function(section_size file section out)
  execute_process(COMMAND "${READELF}" -S -W "${file}" OUTPUT_VARIABLE sections RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${READELF} failed on ${file}")
  endif()
  # [Nr] Name Type Address Off Size ...
  if(sections MATCHES "\\${section} +[A-Z_]+ +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+)")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "none" PARENT_SCOPE)
  endif()
endfunction()

foreach(section .init_array .ctors .preinit_array)
  section_size("${LIBRARY}" ${section} library_size)
  section_size("${REFERENCE}" ${section} reference_size)
  if(NOT library_size STREQUAL reference_size)
    message(FATAL_ERROR "${section} of ${LIBRARY} is ${library_size} bytes, "
      "an empty library's is ${reference_size}: something registers code to run at load")
  endif()
endforeach()
message(STATUS "no initialisers of the library's own")
