# Packages, made only when foundation is the top-level project (an embedding project's own CPack
# settings stay its own): a .tar.gz of the install tree, and two Debian packages shaped like a
# distribution's: libfoundation1 (the versioned library) and libfoundation-dev (headers, the .so
# link, the CMake package and the .pc file). Build them with the release preset, which installs
# to /usr: `cmake --workflow --preset release`.
set(FOUNDATION_MAINTAINER "foundation authors <foundation@example.org>")
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
set(soname libfoundation.so.${PROJECT_VERSION_MAJOR})
set(runtime_package libfoundation${PROJECT_VERSION_MAJOR})
set(development_package libfoundation-dev)

# Each package's /usr/share/doc: the copyright file and the changelog made from CHANGELOG.md.
execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
  -DSOURCE=foundation "-DMAINTAINER=${FOUNDATION_MAINTAINER}" -DOUTPUT=${debian_dir}/changelog
  -P ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
find_program(FOUNDATION_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${debian_dir}/changelog.gz
  COMMAND ${FOUNDATION_GZIP} -9n --stdout ${debian_dir}/changelog > ${debian_dir}/changelog.gz
  DEPENDS ${debian_dir}/changelog
  COMMENT "Compressing the Debian changelog")
set(doc_components runtime development)
set(doc_packages ${runtime_package} ${development_package})
foreach(component package IN ZIP_LISTS doc_components doc_packages)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

# The runtime package's control files: shlibs and symbols for packages built against it (any
# later 1.x satisfies them), and the ldconfig trigger instead of maintainer scripts. The symbols
# file is written from the built library once its exported entries are checked to be exactly
# the listed 22: a missing or extra entry fails the build.
file(CONFIGURE OUTPUT ${debian_dir}/shlibs
  CONTENT "libfoundation ${PROJECT_VERSION_MAJOR} ${runtime_package} (>= ${PROJECT_VERSION})\n")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/triggers ${debian_dir}/triggers COPYONLY)
add_custom_command(OUTPUT ${debian_dir}/symbols
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:foundation>
    -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/exported_symbols.txt
    -DSPELLINGS=$<TARGET_OBJECTS:foundation_export_spellings>
    -DSYMBOLS_FILE=${debian_dir}/symbols -DSONAME=${soname} -DPACKAGE=${runtime_package}
    -DPACKAGE_DEV=${development_package} -DVERSION=${PROJECT_VERSION}
    -P ${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake
  DEPENDS foundation foundation_export_spellings $<TARGET_OBJECTS:foundation_export_spellings>
    ${PROJECT_SOURCE_DIR}/tests/exported_symbols.txt ${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake
  COMMENT "Checking the exported entries and writing the Debian symbols file")
add_custom_target(foundation_debian_files ALL
  DEPENDS ${debian_dir}/symbols ${debian_dir}/changelog.gz)

set(CPACK_PACKAGE_NAME foundation)
set(CPACK_PACKAGE_VENDOR "foundation authors")
set(CPACK_PACKAGE_CONTACT "${FOUNDATION_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development)
# Settings per generator (the .deb's prefix, the refusal of a cross build's .deb).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/FoundationCPackGenerators.cmake)
set(CPACK_FOUNDATION_CROSSCOMPILING ${CMAKE_CROSSCOMPILING})
set(CPACK_FOUNDATION_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
if(CMAKE_CROSSCOMPILING)
  set(CPACK_GENERATOR TGZ)
endif()

# CPack adds postinst and postrm scripts that call ldconfig; the trigger does that job, so they
# are taken out of the finished packages.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_finish_packages.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FOUNDATION_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_MULTIARCH same)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONFLICTS foundation)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_REPLACES foundation)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  "${debian_dir}/shlibs;${debian_dir}/symbols;${debian_dir}/triggers")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "small exact C++17 building blocks - shared library
foundation offers tolerance comparison of floating-point values (isEqual,
isZero), whitespace trimming of byte strings (ltrim, rtrim, trim), an on/off
value type (Switch) and a scope guard (ScopeExecutor), in namespace
ulx::foundation.
.
This package contains the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${development_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_MULTIARCH same)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_CONFLICTS foundation)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_REPLACES foundation)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "small exact C++17 building blocks - development files
foundation offers tolerance comparison of floating-point values (isEqual,
isZero), whitespace trimming of byte strings (ltrim, rtrim, trim), an on/off
value type (Switch) and a scope guard (ScopeExecutor), in namespace
ulx::foundation.
.
This package contains the headers, the CMake package (find_package(foundation))
and the pkg-config file.")

include(CPack)
