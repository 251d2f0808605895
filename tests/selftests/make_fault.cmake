# Makes, at test time, an artifact broken the way a check exists to catch, for that check's
# selftest:
#   -DFAULT=install-tree-link -DFROM=<install tree> -DTO=<dir> -DLINK=lib/libfoundation.so.1
#       a copy of the install tree whose LINK points to 'wrong-target'
#   -DFAULT=install-tree-file -DFROM=<install tree> -DTO=<dir> -DFILE=include/foundation/switch.h
#       a copy of the install tree without FILE
#   -DFAULT=probe-setting -DFROM=<probe object> -DTO=<file> -DSETTING=long_double_size
#       the build-settings record of FROM with SETTING changed: that of a library built otherwise
#   -DFAULT=source-change -DFROM=<project> -DTO=<dir> -DFILE=main.cpp -DTEXT=... -DREPLACEMENT=...
#       a copy of the project FROM in which FILE has TEXT replaced (stops if FILE has no TEXT:
#       a copy that changed nothing would pass where it must fail)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/prologue.cmake)
foundation_require(FAULT FROM TO)
file(REMOVE_RECURSE "${TO}")
if(FAULT MATCHES "^install-tree-")
  file(COPY "${FROM}/" DESTINATION "${TO}")  # links are copied as links
  if(FAULT STREQUAL "install-tree-link")
    foundation_require(LINK)
    file(REMOVE "${TO}/${LINK}")
    file(CREATE_LINK wrong-target "${TO}/${LINK}" SYMBOLIC)
    set(made "${LINK} -> wrong-target")
  else()
    foundation_require(FILE)
    file(REMOVE "${TO}/${FILE}")
    set(made "no ${FILE}")
  endif()
elseif(FAULT STREQUAL "probe-setting")
  foundation_require(SETTING)
  file(STRINGS "${FROM}" record REGEX "foundation-build-settings: .* end")
  string(REGEX REPLACE " ${SETTING}=[0-9A-Fa-fx]+" " ${SETTING}=3" changed "${record}")
  if(changed STREQUAL record)
    message(FATAL_ERROR "${FROM} records no ${SETTING}")
  endif()
  file(WRITE "${TO}" "${changed}\n")
  set(made "${SETTING}=3")
elseif(FAULT STREQUAL "source-change")
  foundation_require(FILE TEXT REPLACEMENT)
  file(COPY "${FROM}/" DESTINATION "${TO}")
  file(READ "${TO}/${FILE}" content)
  string(FIND "${content}" "${TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${FROM}/${FILE} has no '${TEXT}' to change")
  endif()
  string(REPLACE "${TEXT}" "${REPLACEMENT}" content "${content}")
  file(WRITE "${TO}/${FILE}" "${content}")
  set(made "${FILE}: '${TEXT}' is now '${REPLACEMENT}'")
else()
  message(FATAL_ERROR "no such fault: ${FAULT}")
endif()
message(STATUS "made ${TO}: ${made}")
