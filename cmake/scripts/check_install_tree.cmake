# An install tree holds every file a user of the library needs, and the library's links, as
# ldconfig and a distribution's packages make them: the link-time name (LINKER_NAME,
# libfoundation.so) points to the SONAME (libfoundation.so.1), which points to the library's own
# file (LIBRARY_FILE, libfoundation.so.<version>).
#   cmake -DPREFIX=dir -DLIBDIR=lib -DARCH_INCLUDEDIR=include -DLIBRARY_FILE=libfoundation.so.1.2.3 \
#     -DSONAME=libfoundation.so.1 -DLINKER_NAME=libfoundation.so -P check_install_tree.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(PREFIX LIBDIR ARCH_INCLUDEDIR LIBRARY_FILE SONAME LINKER_NAME)
set(files
  include/foundation/export.h include/foundation/float_compare.h
  include/foundation/string_algorithm.h include/foundation/switch.h
  include/foundation/scope_executor.h ${ARCH_INCLUDEDIR}/foundation/build_config.h
  ${LIBDIR}/${LIBRARY_FILE} ${LIBDIR}/cmake/foundation/foundationConfig.cmake
  ${LIBDIR}/cmake/foundation/foundationConfigVersion.cmake ${LIBDIR}/pkgconfig/foundation.pc)
foreach(file IN LISTS files)
  if(NOT EXISTS "${PREFIX}/${file}" OR IS_SYMLINK "${PREFIX}/${file}")
    message(FATAL_ERROR "missing from the install tree, or a link where a file belongs: ${file}")
  endif()
endforeach()

set(links ${LINKER_NAME} ${SONAME})
set(targets ${SONAME} ${LIBRARY_FILE})
set(chain ${LINKER_NAME})
foreach(link target IN ZIP_LISTS links targets)
  if(NOT IS_SYMLINK "${PREFIX}/${LIBDIR}/${link}")
    message(FATAL_ERROR "${LIBDIR}/${link} is missing from the install tree, or is not a link")
  endif()
  file(READ_SYMLINK "${PREFIX}/${LIBDIR}/${link}" points_to)
  if(NOT points_to STREQUAL target)
    message(FATAL_ERROR "${LIBDIR}/${link} points to '${points_to}', not to ${target}")
  endif()
  string(APPEND chain " -> ${target}")
endforeach()
list(LENGTH files file_count)
list(LENGTH links link_count)
message(STATUS "install tree complete: ${file_count} files, ${link_count} links (${chain})")
