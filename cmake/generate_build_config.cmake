# Writes foundation/build_config.h from the settings line that the build settings probe object
# holds (see build_settings_probe.cpp), and what a consumer of a libc++ build must add to its own
# flags, for the CMake package (USAGE) and the pkg-config file (PC_TEMPLATE -> PC). Run by the
# build, after the probe is compiled:
#   cmake -DPROBE=<object> -DTEMPLATE=build_config.h.in -DOUTPUT=<header> -DVERSION=x.y.z
#     -DUSAGE=<cmake file> -DPC_TEMPLATE=<configured .pc> -DPC=<.pc> -P this
foreach(var PROBE TEMPLATE OUTPUT VERSION USAGE PC_TEMPLATE PC)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate_build_config.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS "${PROBE}" settings REGEX "foundation-build-settings:.* end")
set(pattern "foundation-build-settings: stdlib=([a-z]+) glibcxx_cxx11_abi=([0-9]+) libcpp_abi_version=([0-9]+) libcpp_alternate_string_layout=([01]) long_double_size=([0-9]+) long_double_digits=([0-9]+) end")
if(NOT settings MATCHES "${pattern}")
  message(FATAL_ERROR "no build settings found in ${PROBE}")
endif()
set(stdlib_codes libstdcxx 1 libcxx 2 other 0)
list(FIND stdlib_codes "${CMAKE_MATCH_1}" index)
math(EXPR index "${index} + 1")
list(GET stdlib_codes ${index} FOUNDATION_BUILT_WITH_STDLIB)
set(FOUNDATION_BUILT_WITH_CXX11_ABI ${CMAKE_MATCH_2})
set(FOUNDATION_BUILT_WITH_LIBCPP_ABI_VERSION ${CMAKE_MATCH_3})
set(FOUNDATION_BUILT_WITH_LIBCPP_ALTERNATE_STRING_LAYOUT ${CMAKE_MATCH_4})
set(FOUNDATION_BUILT_WITH_LONG_DOUBLE_SIZE ${CMAKE_MATCH_5})
set(FOUNDATION_BUILT_WITH_LONG_DOUBLE_DIGITS ${CMAKE_MATCH_6})

string(REPLACE "." ";" version_parts "${VERSION}")
list(GET version_parts 0 FOUNDATION_VERSION_MAJOR)
list(GET version_parts 1 FOUNDATION_VERSION_MINOR)
list(GET version_parts 2 FOUNDATION_VERSION_PATCH)
math(EXPR FOUNDATION_VERSION
  "${FOUNDATION_VERSION_MAJOR} * 10000 + ${FOUNDATION_VERSION_MINOR} * 100 + ${FOUNDATION_VERSION_PATCH}")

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
