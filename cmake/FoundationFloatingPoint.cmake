# Precise floating-point semantics for the code whose results depend on every step being rounded
# to its own type: the comparison family and the tests and fuzzers that check it against the rule.
# These options come after the builder's own flags (CMAKE_CXX_FLAGS, directory options), so that
# -ffast-math, -Ofast or any of their parts there cannot change what the comparisons compute.
# They are spelled one by one: on Clang 14, -fno-fast-math after -ffast-math warns.
set(FOUNDATION_PRECISE_FLOATING_POINT_OPTIONS
  -fno-unsafe-math-optimizations -fno-associative-math -fno-reciprocal-math
  -fno-finite-math-only -fsigned-zeros -ftrapping-math -ffp-contract=off)

function(foundation_use_precise_floating_point)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;SOURCES")
  foreach(target IN LISTS arg_TARGETS)
    target_compile_options(${target} PRIVATE ${FOUNDATION_PRECISE_FLOATING_POINT_OPTIONS})
  endforeach()
  if(arg_SOURCES)
    set_property(SOURCE ${arg_SOURCES} APPEND PROPERTY
      COMPILE_OPTIONS ${FOUNDATION_PRECISE_FLOATING_POINT_OPTIONS})
  endif()
endfunction()
