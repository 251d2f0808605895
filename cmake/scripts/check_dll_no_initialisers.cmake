# Loading LIBRARY, a Windows DLL, must run none of its own code. The PE counterpart of
# check_no_initialisers.cmake: LIBRARY may hold no static initialiser (_GLOBAL__sub_I_*), no entry
# of the constructor list (.ctors, which the linker keeps between __CTOR_LIST__ and __DTOR_LIST__),
# no TLS callback (the table between __xl_a and __xl_z of the TLS directory), no thread-local or
# writable data, beyond what the MinGW-w64 runtime adds to every DLL. REFERENCE, a DLL with no
# code of ours worth the name built with the same flags, shows that: its TLS directory with the
# runtime's two callbacks, its .CRT tables, its .data and .bss.
#   cmake -DNM=x86_64-w64-mingw32-nm -DOBJDUMP=x86_64-w64-mingw32-objdump \
#     -DLIBRARY=libfoundation-1.dll -DREFERENCE=libempty.dll -P check_dll_no_initialisers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(NM OBJDUMP LIBRARY REFERENCE)

# symbols(OUT FILE): the lines "ADDRESS TYPE NAME" of `nm FILE`; stops where FILE has no symbol
# table (a stripped DLL), since then nothing below could be checked.
function(symbols out file)
  foundation_run(listing "${NM}" "${file}")
  if(NOT listing MATCHES "__CTOR_LIST__")
    message(FATAL_ERROR "${NM} found no symbol table in ${file} (stripped?)")
  endif()
  foundation_list_lines(lines "${listing}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# span(OUT LINES FIRST LAST): the number of bytes from symbol FIRST to symbol LAST.
function(span out lines first last)
  foreach(name ${first} ${last})
    set(address_${name} "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([0-9a-fA-F]+) [A-Za-z] ${name}$")
        math(EXPR address_${name} "0x${CMAKE_MATCH_1}")
        break()
      endif()
    endforeach()
    if(address_${name} STREQUAL "")
      message(FATAL_ERROR "no symbol ${name}")
    endif()
  endforeach()
  math(EXPR bytes "${address_${last}} - ${address_${first}}")
  set(${out} ${bytes} PARENT_SCOPE)
endfunction()

# Sizes of the sections that hold what runs at load and state: .CRT (the runtime's tables of
# initialisers and TLS callbacks), .tls, .data, .bss, and those a linker might keep separately.
function(section_sizes out file)
  foundation_run(listing "${OBJDUMP}" -h "${file}")
  set(sizes)
  foreach(section .CRT .tls .data .bss .ctors .dtors .init_array)
    if(listing MATCHES "\n +[0-9]+ \\${section} +([0-9a-f]+) ")
      list(APPEND sizes "${section}=${CMAKE_MATCH_1}")
    else()
      list(APPEND sizes "${section}=none")
    endif()
  endforeach()
  set(${out} "${sizes}" PARENT_SCOPE)
endfunction()

symbols(library_symbols "${LIBRARY}")
symbols(reference_symbols "${REFERENCE}")
foreach(line IN LISTS library_symbols)
  if(line MATCHES "_GLOBAL__sub_I_|__emutls_v\\.")
    message(FATAL_ERROR "code or thread-local data run or made at load in ${LIBRARY}: ${line}")
  endif()
endforeach()

foreach(pair "__CTOR_LIST__;__DTOR_LIST__" "__xl_a;__xl_z")
  list(GET pair 0 first)
  list(GET pair 1 last)
  span(library_bytes "${library_symbols}" ${first} ${last})
  span(reference_bytes "${reference_symbols}" ${first} ${last})
  if(NOT library_bytes EQUAL reference_bytes)
    message(FATAL_ERROR "${LIBRARY} has ${library_bytes} bytes from ${first} to ${last}, an "
      "empty DLL ${reference_bytes}: something registers code to run at load or at thread start")
  endif()
endforeach()

section_sizes(library_sizes "${LIBRARY}")
section_sizes(reference_sizes "${REFERENCE}")
if(NOT library_sizes STREQUAL reference_sizes)
  message(FATAL_ERROR "sections of ${LIBRARY}: ${library_sizes}; of an empty DLL: "
    "${reference_sizes}: initialisers, TLS callbacks or state of the library's own")
endif()

# Writable data by name: every data and bss symbol of LIBRARY (section symbols aside) is one the
# runtime gives REFERENCE too.
function(writable_names out lines)
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]+ [bBdD] ([^.].*)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
writable_names(library_writable "${library_symbols}")
writable_names(reference_writable "${reference_symbols}")
set(own_writable ${library_writable})
if(reference_writable)
  list(REMOVE_ITEM own_writable ${reference_writable})
endif()
if(own_writable)
  list(JOIN own_writable "\n  " own_text)
  message(FATAL_ERROR "writable data of the library's own in ${LIBRARY}:\n  ${own_text}")
endif()
list(JOIN library_sizes ", " sizes_text)
message(STATUS "no initialisers, TLS callbacks or state of the library's own (${sizes_text})")
