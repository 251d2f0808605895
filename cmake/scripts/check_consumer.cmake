# Builds a program from SOURCE with COMPILER, the flags pkg-config gives for foundation and FLAGS
# ('|'-separated), as a user of the .pc file would, then runs it. With PKG_CONFIG_PATH the
# program also gets an rpath to the .pc file's library directory, as a prefix install needs;
# without it, the system's paths alone must do. A program for another system runs under EMULATOR
# ('|'-separated), and finds its libraries the way that system does, without an rpath (Windows:
# through the emulator's PATH).
#   cmake -DCOMPILER=c++ -DSOURCE=main.cpp -DOUTPUT=program [-DFLAGS=...] [-DPKG_CONFIG_PATH=dir]
#     [-DEMULATOR=...] -P check_consumer.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(COMPILER SOURCE OUTPUT)
find_program(PKG_CONFIG pkg-config REQUIRED)
string(REPLACE "|" ";" flags "${FLAGS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
if(DEFINED PKG_CONFIG_PATH)
  set(ENV{PKG_CONFIG_PATH} "${PKG_CONFIG_PATH}")
  foundation_run(libdir "${PKG_CONFIG}" --variable=libdir foundation)
  string(STRIP "${libdir}" libdir)
  if(NOT emulator)
    list(APPEND flags "-Wl,-rpath,${libdir}")
  endif()
endif()
foundation_run(pc_flags "${PKG_CONFIG}" --cflags --libs foundation)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
foundation_run(ignored "${COMPILER}" ${flags} "${SOURCE}" ${pc_flags} -o "${OUTPUT}")
if(emulator)
  foundation_run(output ${emulator} "${OUTPUT}")
else()
  foundation_run(output "${OUTPUT}")
endif()
string(REGEX REPLACE "\n+$" "" output "${output}")
string(REPLACE "\n" "; " output "${output}")
list(JOIN pc_flags " " shown_flags)
message(STATUS "built with pkg-config's ${shown_flags}, and ran: ${output}")
