# Builds the Meson project in SOURCE (examples/consumer/meson.build) with COMPILER, the project
# finding foundation through METHOD (pkg-config or cmake), installs it under WORK_DIR and runs the
# program from the build tree and from its install directory, as a Meson user would. With PREFIX
# (an install tree, its libraries in LIBDIR) Meson is pointed at that tree and the program must
# load the tree's library; without it, the system's paths alone must do, with no rpath. Where
# there is no meson, says so and stops: the test skips on that message.
#   cmake -DCOMPILER=c++ -DSOURCE=dir -DMETHOD=pkg-config|cmake -DWORK_DIR=dir
#     [-DPREFIX=dir -DLIBDIR=lib] [-DMESON=meson] -P check_meson_consumer.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(COMPILER SOURCE METHOD WORK_DIR)
find_program(MESON meson)
if(NOT MESON)
  message(FATAL_ERROR "Meson consumer not tested: no meson program on this machine")
endif()

# Runs meson with <arguments>; where it fails, shows all it printed, which holds the compiler's
# or the dependency lookup's own error.
function(meson_step what)
  execute_process(COMMAND "${MESON}" ${ARGN}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Meson consumer (${METHOD}): ${what} failed (${result}):\n${log}")
  endif()
endfunction()

set(build "${WORK_DIR}/build")
set(installed "${WORK_DIR}/installed")
file(REMOVE_RECURSE "${WORK_DIR}")
set(ENV{CXX} "${COMPILER}")
set(ENV{CMAKE} "${CMAKE_COMMAND}")
set(options --prefix=${installed} -Dfoundation_method=${METHOD} -Db_colorout=never)
if(DEFINED PREFIX)
  foundation_require(LIBDIR)
  set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
  list(APPEND options --cmake-prefix-path=${PREFIX})
else()
  list(APPEND options -Dfoundation_rpath=false)
endif()
meson_step(setup setup ${options} "${build}" "${SOURCE}")
meson_step(build compile -C "${build}")
meson_step(install install -C "${build}")

foundation_run(ignored "${build}/consumer")
set(program "${installed}/bin/consumer")
foundation_run_consumer(lines "${program}")

# Which libfoundation the loader gives the installed program: the tree's, not one that happens
# to be installed in the system's paths.
foundation_run(loaded "${CMAKE_COMMAND}" -E env LD_TRACE_LOADED_OBJECTS=1 "${program}")
if(NOT loaded MATCHES "libfoundation\\.so\\.[0-9]+ => ([^ ]+)")
  message(FATAL_ERROR "the loader gives ${program} no libfoundation:\n${loaded}")
endif()
file(REAL_PATH "${CMAKE_MATCH_1}" library)
if(DEFINED PREFIX)
  file(REAL_PATH "${PREFIX}/${LIBDIR}" expected_dir)
  get_filename_component(library_dir "${library}" DIRECTORY)
  if(NOT library_dir STREQUAL expected_dir)
    message(FATAL_ERROR "${program} loads ${library}, not the library in ${expected_dir}")
  endif()
endif()
list(TRANSFORM lines REPLACE "^ok +" "ok ")
list(JOIN lines "; " shown)
message(STATUS "Meson consumer (${METHOD}): ${program} ran with ${library}: ${shown}")
