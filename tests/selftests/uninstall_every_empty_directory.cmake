# An uninstall that removes too much: the files the install wrote, then every directory of the
# prefix that is left empty, whoever made it (what `find <prefix> -depth -type d -empty -delete`
# does). Fed to check_uninstall.cmake, which must refuse it.
#   cmake -DBUILD_DIR=dir -DPREFIX=dir -P uninstall_every_empty_directory.cmake
file(STRINGS "${BUILD_DIR}/install_manifest.txt" files)
file(REMOVE ${files})
execute_process(COMMAND find "${PREFIX}" -depth -type d -empty -delete)
