# Packages, made only when foundation is the top-level project (an embedding project's own CPack
# settings stay its own): a .tar.gz of the install tree, and two Debian packages shaped like a
# distribution's: libfoundation1 (the versioned library) and libfoundation-dev (headers, the .so
# link, the CMake package and the .pc file). Build them with the release preset, which installs
# to /usr: `cmake --workflow --preset release`.
set(FOUNDATION_MAINTAINER "foundation authors <foundation@example.org>")

# What every package shares: its name, vendor and version (a release's own, or a snapshot's:
# FoundationVersion.cmake); stripped binaries; the runtime and development components.
set(CPACK_PACKAGE_NAME foundation)
set(CPACK_PACKAGE_VENDOR "foundation authors")
set(CPACK_PACKAGE_CONTACT "${FOUNDATION_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${FOUNDATION_PACKAGE_VERSION})
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${FOUNDATION_PACKAGE_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development)

# Windows: one .zip of the install tree (the DLL in bin/, the import library, the headers, the
# CMake package and the .pc file, and in share/doc/foundation the licence, the README and the
# changelog), unpacked wherever a MinGW-w64 project wants it. The Debian packages, their symbols
# file and changelog are left out: they describe ELF libraries installed into Debian's own
# directories, which a Windows build does not make.
if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
      ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT development)
  foundation_install_directories(${CMAKE_INSTALL_DOCDIR})
  message(STATUS "foundation: no Debian packages from a Windows build (they hold ELF libraries "
    "for Debian's directories, and their symbols file is read from an ELF symbol table); "
    "cpack makes the .zip instead")
  string(APPEND CPACK_PACKAGE_FILE_NAME "-${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
set(scripts ${CMAKE_CURRENT_LIST_DIR}/../scripts)
set(debian_data ${CMAKE_CURRENT_LIST_DIR}/../debian)
set(runtime_package libfoundation${PROJECT_VERSION_MAJOR})
set(development_package libfoundation-dev)

# Each package's /usr/share/doc: the copyright file, which holds the licence (MIT) as Debian's
# format has it, and the changelog made from CHANGELOG.md, whose
# top section (a snapshot's "Unreleased", or a release not yet dated) is this build's version.
execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
  -DSOURCE=foundation "-DMAINTAINER=${FOUNDATION_MAINTAINER}" -DOUTPUT=${debian_dir}/changelog
  -DTOP_VERSION=${FOUNDATION_PACKAGE_VERSION} -DTOP_DATE=${FOUNDATION_CHANGELOG_TOP_DATE}
  -P ${scripts}/debian_changelog.cmake COMMAND_ERROR_IS_FATAL ANY)
find_program(FOUNDATION_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${debian_dir}/changelog.gz
  COMMAND ${FOUNDATION_GZIP} -9n --stdout ${debian_dir}/changelog > ${debian_dir}/changelog.gz
  DEPENDS ${debian_dir}/changelog
  COMMENT "Compressing the Debian changelog")
set(doc_components runtime development)
set(doc_packages ${runtime_package} ${development_package})
foreach(component package IN ZIP_LISTS doc_components doc_packages)
  install(FILES ${debian_data}/copyright ${debian_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()
# The development package's also holds the READMEs and a complete example project.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/README.Debian
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${development_package} COMPONENT development)
foundation_install_directories(${CMAKE_INSTALL_DATAROOTDIR}/doc/${runtime_package}
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/${development_package}/examples/consumer)
install(FILES ${PROJECT_SOURCE_DIR}/examples/consumer/CMakeLists.txt
    ${PROJECT_SOURCE_DIR}/examples/consumer/main.cpp ${PROJECT_SOURCE_DIR}/examples/consumer/meson.build
    ${PROJECT_SOURCE_DIR}/examples/consumer/meson_options.txt
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${development_package}/examples/consumer
  COMPONENT development)

# The runtime package's control files: symbols and shlibs for packages built against it, and the
# ldconfig trigger instead of maintainer scripts. They are written from the built library once its
# exported entries are checked to be exactly those of foundation/entries.txt (a missing or extra
# entry fails the build), each symbol with the release that brought its entry.
configure_file(${debian_data}/triggers ${debian_dir}/triggers COPYONLY)
set(spellings $<TARGET_OBJECTS:foundation_export_spellings>)
add_custom_command(OUTPUT ${debian_dir}/symbols ${debian_dir}/shlibs
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:foundation>
    -DENTRIES=${FOUNDATION_ENTRIES} -DSPELLINGS=${spellings} -P ${scripts}/check_exports.cmake
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:foundation>
    -DENTRIES=${FOUNDATION_ENTRIES} -DSPELLINGS=${spellings}
    -DSYMBOLS_FILE=${debian_dir}/symbols -DSHLIBS_FILE=${debian_dir}/shlibs -DSONAME=$<TARGET_SONAME_FILE_NAME:foundation>
    -DPACKAGE=${runtime_package} -DPACKAGE_DEV=${development_package}
    -DRELEASE=${PROJECT_VERSION} -DVERSION=${FOUNDATION_PACKAGE_VERSION}
    -P ${scripts}/debian_symbols.cmake
  DEPENDS foundation foundation_export_spellings ${spellings} ${FOUNDATION_ENTRIES}
    ${scripts}/check_exports.cmake ${scripts}/debian_symbols.cmake
    ${CMAKE_CURRENT_LIST_DIR}/FoundationEntries.cmake
  COMMENT "Checking the exported entries and writing the Debian symbols and shlibs files")
add_custom_target(foundation_debian_files ALL
  DEPENDS ${debian_dir}/symbols ${debian_dir}/shlibs ${debian_dir}/changelog.gz)

# Reproducible packages: two builds of one commit give the same bytes, whatever their directory,
# umask, time zone or locale. Every file in them carries one fixed time,
# FOUNDATION_SOURCE_DATE_EPOCH (FoundationVersion.cmake), which CPack and dpkg-deb both honour.
# Directories get one mode (files get theirs from install()), and the changelog is compressed
# without a name or time (gzip -n).
set(CPACK_FOUNDATION_SOURCE_DATE_EPOCH ${FOUNDATION_SOURCE_DATE_EPOCH})

set(CPACK_GENERATOR TGZ DEB)
# Settings per generator (the .deb's prefix, the refusal of a cross build's .deb).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/FoundationCPackGenerators.cmake)
set(CPACK_FOUNDATION_CROSSCOMPILING ${CMAKE_CROSSCOMPILING})
set(CPACK_FOUNDATION_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
if(CMAKE_CROSSCOMPILING)
  set(CPACK_GENERATOR TGZ)
endif()

# CPack adds postinst and postrm scripts that call ldconfig; the trigger does that job, so they
# are taken out of the finished packages.
set(CPACK_POST_BUILD_SCRIPTS ${scripts}/debian_finish_packages.cmake)

# Both packages: Multi-Arch: same (every shared path holds the same bytes on every architecture,
# the generated header being in the architecture's include directory), written into the control
# files by debian_finish_packages.cmake, since this CPack has no setting for it; and one
# description, after each package's own synopsis.
set(CPACK_FOUNDATION_MULTIARCH same)
set(package_synopsis "small exact C++17 building blocks")
set(package_description "foundation offers tolerance comparison of floating-point values (isEqual,
isZero), whitespace trimming of byte strings (ltrim, rtrim, trim), an on/off
value type (Switch) and a scope guard (ScopeExecutor), in namespace
ulx::foundation.
.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FOUNDATION_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONFLICTS foundation)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_REPLACES foundation)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  "${debian_dir}/shlibs;${debian_dir}/symbols;${debian_dir}/triggers")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${package_synopsis} - shared library
${package_description}
This package contains the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${development_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${runtime_package} (= ${FOUNDATION_PACKAGE_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_CONFLICTS foundation)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_REPLACES foundation)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "${package_synopsis} - development files
${package_description}
This package contains the headers, the CMake package (find_package(foundation))
and the pkg-config file.")

include(CPack)
