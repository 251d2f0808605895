# The library's sources are compiled in C++STANDARD (17, 20, 23 or 26): __cplusplus, as PROBE (an
# object of language_standard_probe.cpp, compiled like those sources) holds it, lies between that
# standard's value and the next one's. Compilers give a draft standard its own value below the
# published one (GCC 12's -std=c++23 is 202100), which counts as that standard.
#   cmake -DPROBE=language_standard_probe.o -DSTANDARD=20 -P check_language_standard.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(PROBE STANDARD)
set(standards 17 20 23 26)
set(lowest_values 201703 202002 202100 202400 999999)
list(FIND standards "${STANDARD}" index)
if(index EQUAL -1)
  message(FATAL_ERROR "C++${STANDARD} is not one this check knows (${standards})")
endif()
math(EXPR next "${index} + 1")
list(GET lowest_values ${index} lowest)
list(GET lowest_values ${next} beyond)
file(STRINGS "${PROBE}" line REGEX "foundation-cplusplus: [0-9]+L? end")
if(NOT line MATCHES "foundation-cplusplus: ([0-9]+)L? end")
  message(FATAL_ERROR "no foundation-cplusplus line in ${PROBE}")
endif()
set(value ${CMAKE_MATCH_1})
if(value LESS lowest OR NOT value LESS beyond)
  message(FATAL_ERROR "the library is compiled with __cplusplus ${value}, not in C++${STANDARD} "
    "(${lowest} up to ${beyond}): the build's standard did not reach its sources")
endif()
message(STATUS "the library is compiled in C++${STANDARD}: __cplusplus is ${value}")
