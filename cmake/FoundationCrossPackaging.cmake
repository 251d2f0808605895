# CPack's per-generator settings for a cross build (CPACK_PROJECT_CONFIG_FILE). dpkg-shlibdeps
# reads the build machine's libraries and the package would name the build machine's
# architecture, so a cross build makes the .tar.gz only and refuses the Debian package.
if(CPACK_GENERATOR STREQUAL "DEB")
  message(FATAL_ERROR "foundation: no Debian package from a cross build (its dependencies and "
    "architecture would be the build machine's); build the package natively on the target, "
    "or use the .tar.gz (cpack -G TGZ)")
endif()
