# The package of a project that embeds foundation's source tree (examples/consumer configured with
# FOUNDATION_SOURCE_DIR, built in BUILD_DIR) carries the project's own name, and its installed
# program, unpacked anywhere, finds libfoundation beside it.
#   cmake -DBUILD_DIR=dir -P check_embedded_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(BUILD_DIR)
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" WORKING_DIRECTORY "${BUILD_DIR}"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB package "${BUILD_DIR}/foundation_consumer-*.tar.gz")
if(NOT package)
  message(FATAL_ERROR "no foundation_consumer-*.tar.gz: the package does not carry the project's name:\n${log}")
endif()
set(unpacked "${BUILD_DIR}/unpacked")
file(REMOVE_RECURSE "${unpacked}")
file(ARCHIVE_EXTRACT INPUT "${package}" DESTINATION "${unpacked}")
file(GLOB program "${unpacked}/*/bin/consumer")
foundation_run(output "${program}")
message(STATUS "${package}: its installed program runs and finds the library")
