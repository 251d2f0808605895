# CPack's per-generator settings (CPACK_PROJECT_CONFIG_FILE).
# Every package member carries the build's fixed time (FoundationPackaging.cmake), unless the
# builder set SOURCE_DATE_EPOCH for cpack itself.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_FOUNDATION_SOURCE_DATE_EPOCH})
endif()
if(CPACK_GENERATOR STREQUAL "DEB")
  # dpkg-shlibdeps reads the build machine's libraries and the package would name the build
  # machine's architecture: a cross build makes the .tar.gz only.
  if(CPACK_FOUNDATION_CROSSCOMPILING)
    message(FATAL_ERROR "foundation: no Debian package from a cross build (its dependencies and "
      "architecture would be the build machine's); build the package natively on the target, "
      "or use the .tar.gz (cpack -G TGZ)")
  endif()
  # The packages are configured for /usr, not relocated there: the CMake package then keeps its
  # paths when found through the /lib -> /usr/lib link, and the library goes to the multiarch
  # directory.
  if(NOT CPACK_FOUNDATION_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "foundation: the Debian packages need a build configured with "
      "CMAKE_INSTALL_PREFIX=/usr, as the release preset is (this one has "
      "${CPACK_FOUNDATION_INSTALL_PREFIX})")
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  # Each package's description starts with its own synopsis line; the project-wide summary
  # would otherwise be put in front of it.
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
