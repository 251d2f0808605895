# LIBRARY is linked with full RELRO, as a distribution's hardened build links it: a GNU_RELRO
# segment, and every symbol bound at load time (BIND_NOW), so that the GOT can be read-only. With
# -DSTACK_PROTECTOR=ON it must also call the stack protector's failure routine, which the compiler
# emits only where -fstack-protector-strong guards a function.
#   cmake -DREADELF=readelf -DLIBRARY=libfoundation.so [-DSTACK_PROTECTOR=ON] -P check_hardening.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(READELF LIBRARY)
foundation_run(segments "${READELF}" -lW "${LIBRARY}")
foundation_run(dynamic "${READELF}" -dW "${LIBRARY}")
if(NOT segments MATCHES "GNU_RELRO")
  message(FATAL_ERROR "${LIBRARY} has no GNU_RELRO segment")
endif()
if(NOT dynamic MATCHES "\\(BIND_NOW\\)|\\(FLAGS\\)[^\n]*NOW")
  message(FATAL_ERROR "${LIBRARY} is not linked with -z now (no BIND_NOW):\n${dynamic}")
endif()
set(found "full RELRO: GNU_RELRO and BIND_NOW")
if(STACK_PROTECTOR)
  foundation_run(imports "${READELF}" --dyn-syms -W "${LIBRARY}")
  if(NOT imports MATCHES "__stack_chk_fail")
    message(FATAL_ERROR "${LIBRARY} has no stack protector: it never calls __stack_chk_fail")
  endif()
  string(APPEND found "; the stack protector: calls __stack_chk_fail")
endif()
message(STATUS "${found}")
