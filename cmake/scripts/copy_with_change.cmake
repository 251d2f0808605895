# Copies the directory SOURCE to DESTINATION with one change in FILE (a path under it): TEXT
# becomes REPLACEMENT. Stops if FILE does not hold TEXT, since a copy that changes nothing would
# pass where it is meant to fail.
#   cmake -DSOURCE=dir -DDESTINATION=dir -DFILE=main.cpp -DTEXT=... -DREPLACEMENT=... \
#     -P copy_with_change.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(SOURCE DESTINATION FILE TEXT REPLACEMENT)
file(REMOVE_RECURSE "${DESTINATION}")
file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
file(READ "${DESTINATION}/${FILE}" content)
string(FIND "${content}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}/${FILE} has no '${TEXT}' to change")
endif()
string(REPLACE "${TEXT}" "${REPLACEMENT}" content "${content}")
file(WRITE "${DESTINATION}/${FILE}" "${content}")
message(STATUS "${DESTINATION}/${FILE}: '${TEXT}' is now '${REPLACEMENT}'")
