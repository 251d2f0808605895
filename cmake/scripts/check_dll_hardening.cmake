# LIBRARY, a Windows DLL, is hardened as a distribution's build would be: loaded at a random
# address (DYNAMIC_BASE) with 64-bit entropy (HIGH_ENTROPY_VA, for a 64-bit DLL), its data never
# executable (NX_COMPAT), its relocations kept so that it can be moved. The PE counterpart of
# check_hardening.cmake.
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DLIBRARY=libfoundation-1.dll -P check_dll_hardening.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(OBJDUMP LIBRARY)
foundation_run(headers "${OBJDUMP}" -p "${LIBRARY}")
# DllCharacteristics <hex>, then one flag name a line, each indented.
if(NOT headers MATCHES "\nDllCharacteristics[ \t]+[0-9a-fA-F]+\n((\t\t+[A-Z_]+\n)*)")
  message(FATAL_ERROR "no DllCharacteristics in the headers of ${LIBRARY}")
endif()
set(flags "${CMAKE_MATCH_1}")
set(wanted DYNAMIC_BASE NX_COMPAT)
if(headers MATCHES "\nMagic[ \t]+020b")  # PE32+: a 64-bit image
  list(APPEND wanted HIGH_ENTROPY_VA)
endif()
foreach(flag IN LISTS wanted)
  if(NOT flags MATCHES "\t${flag}\n")
    message(FATAL_ERROR "${LIBRARY} is not marked ${flag}; its DllCharacteristics are:\n${flags}")
  endif()
endforeach()
if(headers MATCHES "relocations stripped")
  message(FATAL_ERROR "${LIBRARY} has its relocations stripped: it cannot be loaded elsewhere")
endif()
list(JOIN wanted ", " wanted_text)
message(STATUS "DLL characteristics: ${wanted_text}")
