# Loading LIBRARY, a Windows DLL, must run none of its own code. The PE counterpart of
# check_no_initialisers.cmake: LIBRARY may hold no static initialiser (_GLOBAL__sub_I_*), no entry
# of the constructor list (.ctors, which the linker keeps between __CTOR_LIST__ and __DTOR_LIST__),
# no TLS callback (the table between __xl_a and __xl_z of the TLS directory), no thread-local or
# writable data, beyond what the MinGW-w64 runtime adds to every DLL (and, where exceptions
# unwind through DWARF tables, the personality pointer of each object that has them). REFERENCE,
# a DLL with no code of ours worth the name built with the same flags, shows that: its TLS
# directory with the runtime's two callbacks, its .CRT tables, its .data and .bss.
#   cmake -DNM=x86_64-w64-mingw32-nm -DOBJDUMP=x86_64-w64-mingw32-objdump \
#     -DLIBRARY=libfoundation-1.dll -DREFERENCE=libempty.dll -P check_dll_no_initialisers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(NM OBJDUMP LIBRARY REFERENCE)

# symbols(OUT FILE): the lines "ADDRESS TYPE NAME" of `nm FILE`, each NAME as the source spells
# it: a 32-bit x86 image gives every C-level name a leading underscore (___CTOR_LIST__ for
# __CTOR_LIST__, __GLOBAL__sub_I_... for _GLOBAL__sub_I_...), which is taken off. Stops where FILE
# has no symbol table (a stripped DLL), since then nothing below could be checked.
function(symbols out file)
  foundation_run(file_header "${OBJDUMP}" -f "${file}")
  foundation_run(listing "${NM}" "${file}")
  foundation_list_lines(lines "${listing}")
  if(file_header MATCHES "\narchitecture: i386,")
    list(TRANSFORM lines REPLACE "^([0-9a-fA-F]+ [A-Za-z] )_" "\\1")
  endif()
  if(NOT lines MATCHES "(^|;)[0-9a-fA-F]+ [A-Za-z] __CTOR_LIST__(;|$)")
    message(FATAL_ERROR "${NM} found no symbol table in ${file} (stripped?)")
  endif()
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

# personality_pointer_bytes(OUT FILE LINES): how many bytes of FILE's .data hold the address of
# the C++ personality routine. Where the unwinder reads DWARF tables (32-bit x86), each object
# with exception tables has one such pointer in .data, which the loader relocates and nothing
# writes; it is no state, and an empty DLL, which throws nothing, has none. LINES are FILE's
# symbols; the width of their addresses is the width of a pointer.
function(personality_pointer_bytes out file lines)
  set(${out} 0 PARENT_SCOPE)
  if(NOT lines MATCHES "(^|;)([0-9a-fA-F]+) [Tt] __gxx_personality_v0(;|$)")
    return()
  endif()
  set(address "${CMAKE_MATCH_2}")
  string(LENGTH "${address}" digits)
  # The address as its bytes lie in memory, lowest first.
  set(stored "")
  math(EXPR last_byte "${digits} - 2")
  foreach(at RANGE 0 ${last_byte} 2)
    string(SUBSTRING "${address}" ${at} 2 byte)
    string(PREPEND stored "${byte}")
  endforeach()
  string(TOLOWER "${stored}" stored)
  # objdump -s: "ADDRESS WORD WORD WORD WORD  TEXT" a line, each WORD four bytes in memory order.
  foundation_run(dump "${OBJDUMP}" -s -j .data "${file}")
  string(REGEX MATCHALL "\n [0-9a-f]+ [0-9a-f ]+  " rows "${dump}")
  list(TRANSFORM rows REPLACE "^\n [0-9a-f]+ " "")
  string(REPLACE " " "" bytes "${rows}")
  string(REPLACE ";" "" bytes "${bytes}")
  string(LENGTH "${bytes}" length)
  set(found 0)
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${bytes}" ${at} ${digits} word)
    if(word STREQUAL stored)
      math(EXPR found "${found} + ${digits} / 2")
    endif()
    math(EXPR at "${at} + ${digits}")
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Sizes in bytes of the sections that hold what runs at load and state: .CRT (the runtime's
# tables of initialisers and TLS callbacks), .tls, .data (less the unwinder's personality
# pointers), .bss, and those a linker might keep separately.
function(section_sizes out file personality_bytes)
  foundation_run(listing "${OBJDUMP}" -h "${file}")
  set(sizes)
  foreach(section .CRT .tls .data .bss .ctors .dtors .init_array)
    if(listing MATCHES "\n +[0-9]+ \\${section} +([0-9a-f]+) ")
      math(EXPR size "0x${CMAKE_MATCH_1}")
      if(section STREQUAL ".data")
        math(EXPR size "${size} - ${personality_bytes}")
      endif()
      list(APPEND sizes "${section}=${size}")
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

personality_pointer_bytes(library_personality "${LIBRARY}" "${library_symbols}")
personality_pointer_bytes(reference_personality "${REFERENCE}" "${reference_symbols}")
section_sizes(library_sizes "${LIBRARY}" ${library_personality})
section_sizes(reference_sizes "${REFERENCE}" ${reference_personality})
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
if(library_personality GREATER 0)
  string(APPEND sizes_text "; .data less ${library_personality} bytes of personality pointers")
endif()
message(STATUS "no initialisers, TLS callbacks or state of the library's own (${sizes_text})")
