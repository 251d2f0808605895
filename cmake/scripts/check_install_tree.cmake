# An install tree holds every file a user of the library needs, and the library's links.
#   cmake -DPREFIX=dir -DLIBDIR=lib -DARCH_INCLUDEDIR=include -P check_install_tree.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(PREFIX LIBDIR ARCH_INCLUDEDIR)
foreach(file IN ITEMS
    include/foundation/export.h include/foundation/float_compare.h
    include/foundation/string_algorithm.h include/foundation/switch.h
    include/foundation/scope_executor.h ${ARCH_INCLUDEDIR}/foundation/build_config.h
    ${LIBDIR}/libfoundation.so.1.0.0 ${LIBDIR}/cmake/foundation/foundationConfig.cmake
    ${LIBDIR}/cmake/foundation/foundationConfigVersion.cmake ${LIBDIR}/pkgconfig/foundation.pc)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing from the install tree: ${file}")
  endif()
endforeach()
foreach(link target IN ZIP_LISTS "libfoundation.so;libfoundation.so.1"
                                 "libfoundation.so.1;libfoundation.so.1.0.0")
  file(READ_SYMLINK "${PREFIX}/${LIBDIR}/${link}" points_to)
  if(NOT points_to STREQUAL target)
    message(FATAL_ERROR "${link} points to '${points_to}', not to ${target}")
  endif()
endforeach()
message(STATUS "install tree complete")
