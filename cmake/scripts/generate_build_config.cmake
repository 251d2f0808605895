# Writes foundation/build_config.h from the settings line that the build settings probe object
# holds, and what a consumer of a libc++ build must add to its own flags, for the CMake package
# (USAGE) and the pkg-config file (PC_TEMPLATE -> PC). Run by the build, after the probe is
# compiled:
#   cmake -DPROBE=<object> -DTEMPLATE=build_config.h.in -DOUTPUT=<header> -DVERSION=x.y.z
#     -DUSAGE=<cmake file> -DPC_TEMPLATE=<configured .pc> -DPC=<.pc> -P this
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
include(FoundationBuildSettings)
foundation_require(PROBE TEMPLATE OUTPUT VERSION USAGE PC_TEMPLATE PC)

foundation_read_build_settings("${PROBE}" FOUNDATION_BUILT_WITH)

string(REPLACE "." ";" version_parts "${VERSION}")
list(GET version_parts 0 FOUNDATION_VERSION_MAJOR)
list(GET version_parts 1 FOUNDATION_VERSION_MINOR)
list(GET version_parts 2 FOUNDATION_VERSION_PATCH)
math(EXPR FOUNDATION_VERSION
  "${FOUNDATION_VERSION_MAJOR} * 10000 + ${FOUNDATION_VERSION_MINOR} * 100 + ${FOUNDATION_VERSION_PATCH}")

# Every setting the header tests is one the probe records, by the same name.
file(READ "${TEMPLATE}" template)
string(REGEX MATCHALL "@FOUNDATION_BUILT_WITH_[A-Z0-9_]+@" used "${template}")
list(TRANSFORM used REPLACE "^@FOUNDATION_BUILT_WITH_(.*)@$" "\\1")
list(REMOVE_DUPLICATES used)
foreach(setting IN LISTS used)
  if(NOT setting IN_LIST FOUNDATION_BUILT_WITH_SETTINGS)
    message(FATAL_ERROR "${TEMPLATE} uses the setting ${setting}, which ${PROBE} does not "
      "record (it has ${FOUNDATION_BUILT_WITH_SETTINGS})")
  endif()
endforeach()

# Rewritten only when they change, so that a rebuild does not recompile every caller.
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)

set(stdlib_flags "")
set(usage "# Generated: what foundation::foundation's consumers need for the library's standard library.\n")
if(FOUNDATION_BUILT_WITH_STDLIB EQUAL 2)
  set(stdlib_flags " -stdlib=libc++")
  string(APPEND usage "# The library was built against LLVM libc++: so must its callers be.\n"
    "set_property(TARGET foundation::foundation APPEND PROPERTY INTERFACE_COMPILE_OPTIONS -stdlib=libc++)\n"
    "set_property(TARGET foundation::foundation APPEND PROPERTY INTERFACE_LINK_OPTIONS -stdlib=libc++)\n")
endif()
file(CONFIGURE OUTPUT "${USAGE}" CONTENT "${usage}")
file(READ "${PC_TEMPLATE}" pc_text)
string(REPLACE "%FOUNDATION_STDLIB_FLAGS%" "${stdlib_flags}" pc_text "${pc_text}")
file(CONFIGURE OUTPUT "${PC}" CONTENT "${pc_text}" @ONLY)
