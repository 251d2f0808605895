# Run by `cmake --install` before it writes any file (install(CODE)): records, in RECORD, which of
# the directories the install writes into (DIRECTORIES, relative to the prefix), and of their
# parents up to the prefix itself, do not exist yet. The uninstall target removes those the
# install made once they are empty, and never one that was there before (uninstall.cmake).
#   install(CODE "set(DIRECTORIES ...) set(RECORD ...) include(record_install_directories.cmake)")
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made)
foreach(directory IN LISTS DIRECTORIES)
  set(path "${root}/${directory}")
  while(NOT EXISTS "${path}")
    list(APPEND made "${path}")
    get_filename_component(parent "${path}" DIRECTORY)
    if(parent STREQUAL path)
      break()
    endif()
    set(path "${parent}")
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
if(made)
  list(JOIN made "\n" lines)
  file(APPEND "${RECORD}" "${lines}\n")
endif()
