# An install of BUILD_DIR into PREFIX, which holds directories and files of its own already, then
# UNINSTALL ('|'-separated, the build's uninstall target), leave PREFIX as it was: nothing of the
# install behind, and nothing that was there before gone, empty directories included.
#   cmake -DBUILD_DIR=dir -DPREFIX=dir "-DUNINSTALL=cmake|--build|dir|--target|uninstall" \
#     -P check_uninstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(BUILD_DIR PREFIX UNINSTALL)
string(REPLACE "|" ";" uninstall "${UNINSTALL}")

# What a user's prefix holds before: empty directories where the install writes too, and files.
file(REMOVE_RECURSE "${PREFIX}")
foreach(directory bin include lib lib/cmake lib/pkgconfig share share/doc src)
  file(MAKE_DIRECTORY "${PREFIX}/${directory}")
endforeach()
file(WRITE "${PREFIX}/lib/pkgconfig/other.pc" "Name: other\n")
file(WRITE "${PREFIX}/share/doc/other.txt" "a file of the user's own\n")

function(listing out)
  file(GLOB_RECURSE paths LIST_DIRECTORIES true RELATIVE "${PREFIX}" "${PREFIX}/*")
  list(SORT paths)
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()
listing(before)
foundation_run(ignored "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")
listing(installed)
list(LENGTH before before_count)
list(LENGTH installed installed_count)
if(NOT installed_count GREATER before_count)
  message(FATAL_ERROR "the install wrote nothing into ${PREFIX}")
endif()
foundation_run(ignored ${uninstall})
listing(after)

set(gone ${before})
if(after)
  list(REMOVE_ITEM gone ${after})
endif()
set(left ${after})
list(REMOVE_ITEM left ${before})
if(gone)
  list(JOIN gone ", " gone_text)
  message(FATAL_ERROR "the uninstall removed what was there before: ${gone_text}")
endif()
if(left)
  list(JOIN left ", " left_text)
  message(FATAL_ERROR "the uninstall left behind: ${left_text}")
endif()
math(EXPR written "${installed_count} - ${before_count}")
message(STATUS "uninstall: the ${written} paths the install added are gone, the prefix's own "
  "${before_count} are all there")
