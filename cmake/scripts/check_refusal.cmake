# A caller compiled with FLAGS (a list, '|'-separated on the command line) must be refused with
# an #error that matches EXPECTED, exactly when FLAGS change one of the ABI settings the library
# records: the build settings probe is compiled with FLAGS, read with the function that writes
# foundation/build_config.h, and compared with the library's own probe object. Where FLAGS change
# nothing that the library records (a libc++ whose configuration fixes _LIBCPP_ABI_VERSION, say),
# the caller must compile.
#   cmake -DCOMPILER=c++ -DFLAGS="-std=c++17|-D_GLIBCXX_USE_CXX11_ABI=0" -DINCLUDES="dir|dir" \
#     -DCALLER=string_algorithm.h -DEXPECTED=regex -DLIBRARY_PROBE=probe.o -DPROBE_SOURCE=probe.cpp \
#     -DWORK_DIR=dir -P check_refusal.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
include(FoundationBuildSettings)
foundation_require(COMPILER FLAGS INCLUDES CALLER EXPECTED LIBRARY_PROBE PROBE_SOURCE WORK_DIR)
string(REPLACE "|" ";" flags "${FLAGS}")
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)

file(MAKE_DIRECTORY "${WORK_DIR}")
foundation_run(ignored "${COMPILER}" ${flags} -fno-lto -c -o "${WORK_DIR}/probe.o" "${PROBE_SOURCE}")
foundation_read_build_settings("${LIBRARY_PROBE}" library)
foundation_read_build_settings("${WORK_DIR}/probe.o" caller)
foundation_differing_build_settings(differing library caller)

execute_process(COMMAND "${COMPILER}" ${flags} -fsyntax-only ${includes} -x c++ "${CALLER}"
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
string(REPLACE ";" " " shown_flags "${flags}")
if(differing)
  if(result EQUAL 0)
    message(FATAL_ERROR "these flags change the library's ${differing}, yet a caller built with "
      "them compiles: ${shown_flags}")
  endif()
  if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "a caller whose ${differing} differs is refused, but not with a message "
      "that matches '${EXPECTED}':\n${output}")
  endif()
  message(STATUS "refused, rightly: the flags change ${differing}")
else()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "these flags change no setting the library records, yet a caller built "
      "with them is refused: ${shown_flags}\n${output}")
  endif()
  message(STATUS "accepted, rightly: here the flags change no setting the library records")
endif()
