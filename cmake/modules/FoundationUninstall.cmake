# The uninstall target: `cmake --build <build dir> --target uninstall` removes what
# `cmake --install` of that build wrote, and the directories it made once they are empty, and
# nothing that was there before (scripts/uninstall.cmake).
#
#   foundation_record_install_directories()   first of all install rules: the install records
#                                             which of its directories do not exist yet (a
#                                             component's install alone records none, and its
#                                             directories stay)
#   foundation_install_directories(<dir>...)  directories (relative to the prefix) that install
#                                             rules write into, next to those rules
#   foundation_add_uninstall()                last: writes the list for the install, and the
#                                             uninstall target
set(FOUNDATION_INSTALL_DIRECTORIES_FILE ${PROJECT_BINARY_DIR}/foundation_install_directories.cmake)

function(foundation_record_install_directories)
  install(CODE "include(\"${FOUNDATION_INSTALL_DIRECTORIES_FILE}\")")
endfunction()

function(foundation_install_directories)
  set_property(GLOBAL APPEND PROPERTY FOUNDATION_INSTALL_DIRECTORIES ${ARGN})
endfunction()

function(foundation_add_uninstall)
  get_property(directories GLOBAL PROPERTY FOUNDATION_INSTALL_DIRECTORIES)
  list(REMOVE_DUPLICATES directories)
  file(CONFIGURE OUTPUT ${FOUNDATION_INSTALL_DIRECTORIES_FILE} CONTENT
    "set(DIRECTORIES \"${directories}\")
set(RECORD \"${PROJECT_BINARY_DIR}/install_directories.txt\")
include(\"${PROJECT_SOURCE_DIR}/cmake/scripts/record_install_directories.cmake\")\n")
  add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -P ${PROJECT_SOURCE_DIR}/cmake/scripts/uninstall.cmake
    COMMENT "Removing what cmake --install wrote, and the directories it made")
endfunction()
