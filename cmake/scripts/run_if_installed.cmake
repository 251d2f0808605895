# Runs COMMAND ('|'-separated) where the library is installed in the system's own paths: its
# Debian packages, or any of its files under /usr or /usr/local. Where none of it is, the command
# cannot test anything, so it is not run: the script says why, after the word SKIPPED that the
# test's SKIP_REGULAR_EXPRESSION matches. Where it is installed but broken, the command fails.
#   cmake "-DCOMMAND=ctest|--build-and-test|..." -P run_if_installed.cmake
# SYSTEM_PREFIXES and PACKAGES (';'-separated) replace the paths and packages looked at; the
# script's own test gives it a prefix of its making.
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(COMMAND)
string(REPLACE "|" ";" command "${COMMAND}")
if(NOT DEFINED SYSTEM_PREFIXES)
  set(SYSTEM_PREFIXES /usr /usr/local)
endif()
if(NOT DEFINED PACKAGES)
  set(PACKAGES libfoundation1 libfoundation-dev)
endif()

set(installed)
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
  foreach(package IN LISTS PACKAGES)
    execute_process(COMMAND "${DPKG_QUERY}" -W -f=\${Status} ${package}
      OUTPUT_VARIABLE status ERROR_QUIET)
    if(status MATCHES "install ok installed")
      list(APPEND installed "the package ${package}")
    endif()
  endforeach()
endif()
foreach(prefix IN LISTS SYSTEM_PREFIXES)
  file(GLOB traces LIST_DIRECTORIES true
    ${prefix}/include/foundation ${prefix}/lib/libfoundation.so* ${prefix}/lib/*/libfoundation.so*
    ${prefix}/lib/cmake/foundation ${prefix}/lib/*/cmake/foundation
    ${prefix}/lib/pkgconfig/foundation.pc ${prefix}/lib/*/pkgconfig/foundation.pc)
  list(APPEND installed ${traces})
endforeach()
if(NOT installed)
  string(REPLACE ";" " or " looked_at "${SYSTEM_PREFIXES}")
  message(STATUS "SKIPPED: foundation is not installed in the system's paths (neither its Debian "
    "packages nor any of its files under ${looked_at}), so a consumer of the installed "
    "library has nothing to use here; .ci/debian-packages installs the packages and runs these "
    "tests (ctest -L installed)")
  return()
endif()
list(GET installed 0 first)
message(STATUS "foundation is installed (${first}): running the consumer")
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the consumer of the installed library failed (${result})")
endif()
