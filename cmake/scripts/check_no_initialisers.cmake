# Loading the library must run none of its own code. LIBRARY may not define static initialisers
# (_GLOBAL__sub_I_*), writable data or .init_array entries beyond those that the toolchain adds to
# every shared library, which REFERENCE (a library with no code of ours worth the name, built with
# the same flags) shows.
#   cmake -DNM=nm -DREADELF=readelf -DLIBRARY=libfoundation.so -DREFERENCE=libempty.so \
#     -P check_no_initialisers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(NM READELF LIBRARY REFERENCE)

foundation_run(symbols "${NM}" -C --defined-only "${LIBRARY}")
foundation_run(reference_symbols "${NM}" -C --defined-only "${REFERENCE}")
if(symbols MATCHES "_GLOBAL__sub_I_[^\n]*")
  message(FATAL_ERROR "static initialiser in ${LIBRARY}: ${CMAKE_MATCH_0}")
endif()

# Writable data: every writable symbol of LIBRARY, whatever its name, must be one that the
# toolchain gives REFERENCE too (the dynamic section, the GOT, the runtime's own bookkeeping).
# Symbols inside the GNU_RELRO segment (vtables and type information the standard library's
# inline code needs, for instance) are made read-only once the library is loaded, and DW.ref.*
# is the unwinder's pointer to the exception personality routine, which the loader fills in and
# which only code with exception cleanups has: neither is state.
function(writable_symbols file listing out)
  foundation_run(segments "${READELF}" -lW "${file}")
  set(relro_begin 0)
  set(relro_end 0)
  # GNU_RELRO Offset VirtAddr PhysAddr FileSiz MemSiz Flg Align
  if(segments MATCHES "GNU_RELRO +0x[0-9a-f]+ +(0x[0-9a-f]+) +0x[0-9a-f]+ +0x[0-9a-f]+ +(0x[0-9a-f]+)")
    math(EXPR relro_begin "${CMAKE_MATCH_1}")
    math(EXPR relro_end "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
  endif()
  foundation_list_lines(lines "${listing}")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-fA-F]+) [bBdDgGsSuvV] (.+)$")
      set(name "${CMAKE_MATCH_2}")
      math(EXPR address "0x${CMAKE_MATCH_1}")
      if((address LESS relro_begin OR NOT address LESS relro_end) AND NOT name MATCHES "^DW\\.ref\\.")
        list(APPEND names "${name}")
      endif()
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
writable_symbols("${LIBRARY}" "${symbols}" library_writable)
writable_symbols("${REFERENCE}" "${reference_symbols}" reference_writable)
set(own_writable ${library_writable})
if(reference_writable)
  list(REMOVE_ITEM own_writable ${reference_writable})
endif()
if(own_writable)
  string(REPLACE ";" "\n  " own_text "${own_writable}")
  message(FATAL_ERROR "writable data of the library's own in ${LIBRARY}:\n  ${own_text}")
endif()

function(section_size file section out)
  foundation_run(sections "${READELF}" -S -W "${file}")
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
