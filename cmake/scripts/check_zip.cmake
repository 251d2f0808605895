# The .zip of a Windows build, made with cpack from CONFIG (the build's CPackConfig.cmake) and
# unpacked into OUTPUT, as a user unpacks it: it holds the DLL (DLL, libfoundation-<major>.dll) in
# bin/, the import library (IMPORT_LIBRARY) in lib/, the headers (the generated one too), the
# CMake package, the .pc file, the licence, README and changelog, and no ELF library. Its tree is
# OUTPUT/tree afterwards, for the consumers built from it.
#   cmake -DCONFIG=CPackConfig.cmake -DOUTPUT=dir -DDLL=libfoundation-1.dll \
#     -DIMPORT_LIBRARY=libfoundation.dll.a -P check_zip.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(CONFIG OUTPUT DLL IMPORT_LIBRARY)
file(REMOVE_RECURSE "${OUTPUT}")
foundation_run(log "${CMAKE_CPACK_COMMAND}" -G ZIP --config "${CONFIG}" -B "${OUTPUT}/package")
file(GLOB zip "${OUTPUT}/package/foundation-*-Windows-*.zip")
if(NOT zip)
  message(FATAL_ERROR "cpack made no foundation-*-Windows-*.zip:\n${log}")
endif()
file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${OUTPUT}/unpacked")
file(GLOB tree "${OUTPUT}/unpacked/foundation-*")
set(files
    bin/${DLL} lib/${IMPORT_LIBRARY}
    include/foundation/export.h include/foundation/build_config.h
    include/foundation/float_compare.h include/foundation/string_algorithm.h
    include/foundation/switch.h include/foundation/scope_executor.h
    lib/cmake/foundation/foundationConfig.cmake lib/cmake/foundation/foundationConfigVersion.cmake
    lib/pkgconfig/foundation.pc
    share/doc/foundation/LICENSE share/doc/foundation/README.md share/doc/foundation/CHANGELOG.md)
foreach(file IN LISTS files)
  if(NOT EXISTS "${tree}/${file}")
    message(FATAL_ERROR "missing from the .zip: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE elf_files "${tree}/*.so" "${tree}/*.so.*")
if(elf_files)
  message(FATAL_ERROR "the .zip holds ELF libraries: ${elf_files}")
endif()
file(REMOVE_RECURSE "${OUTPUT}/tree")
file(RENAME "${tree}" "${OUTPUT}/tree")
get_filename_component(zip_name "${zip}" NAME)
list(LENGTH files file_count)
message(STATUS "${zip_name}: all ${file_count} files (the DLL in bin/, the import library, "
  "headers, CMake package, .pc file, licence, README, changelog), no ELF library")
