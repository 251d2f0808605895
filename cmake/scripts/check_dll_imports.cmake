# LIBRARY, a Windows DLL, imports each name of IMPORTS and none of NOT_IMPORTS, from whichever DLL:
# the import table says which of a C runtime's two ways to one thing the code took (a function
# against a data export, the runtime's isspace() against its table). Names as the DLL exports
# them, with no leading underscore on 32-bit x86 either. The PE counterpart of check_imports.cmake.
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DLIBRARY=libfoundation-1.dll \
#     -DIMPORTS=__pctype_func -DNOT_IMPORTS=_pctype -P check_dll_imports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(OBJDUMP LIBRARY IMPORTS NOT_IMPORTS)
foundation_dll_imports(imported "${OBJDUMP}" "${LIBRARY}")  # "<name> <dll>" for each name
list(LENGTH imported imported_count)

# from(OUT NAME): the DLL that LIBRARY imports NAME from, or "" if it does not import it.
function(from out name)
  set(${out} "" PARENT_SCOPE)
  foreach(entry IN LISTS imported)
    if(entry MATCHES "^([^ ]+) (.+)$" AND CMAKE_MATCH_1 STREQUAL name)
      set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(found)
set(faults)
foreach(name IN LISTS IMPORTS)
  from(dll "${name}")
  if(dll STREQUAL "")
    list(APPEND faults "does not import ${name}, which it must import")
  else()
    list(APPEND found "${name} from ${dll}")
  endif()
endforeach()
foreach(name IN LISTS NOT_IMPORTS)
  from(dll "${name}")
  if(NOT dll STREQUAL "")
    list(APPEND faults "imports ${name} from ${dll}, which it must not use")
  endif()
endforeach()
if(faults)
  list(JOIN faults ";\n" faults_text)
  message(FATAL_ERROR "${LIBRARY}, of ${imported_count} imported names:\n${faults_text}")
endif()
list(JOIN found ", " found_text)
if(NOT_IMPORTS)
  list(JOIN NOT_IMPORTS ", " not_text)
  string(APPEND found_text ", and not ${not_text}")
endif()
message(STATUS "${LIBRARY} imports ${found_text} (of ${imported_count} imported names)")
