# The library's ABI-relevant build settings (standard library, its string ABI, the long double
# format, the Windows C runtime), defined once: build_settings_probe.cpp, compiled exactly like
# the library's sources, holds them as a line of "name=value" fields, which
# foundation_read_build_settings() reads by name. Everything that needs a setting reads it from
# there: the generated foundation/build_config.h, the CMake package's and the .pc file's
# standard-library flags (scripts/generate_build_config.cmake), and the refusal tests, which
# compile the same probe with a caller's flags and expect a refusal exactly where its answer
# differs from the library's (scripts/check_refusal.cmake).
#
#   foundation_add_probe(<target> <source>)
#       an object library compiled like the library's own sources, never linked
#   foundation_generate_build_config(<library target> HEADER <file> USAGE <file> PC <file>)
#       records the settings at build time in the header (foundation/build_config.h), in what the
#       CMake package adds for consumers (USAGE) and in the .pc file
#   foundation_read_build_settings(<object file> <prefix>)       (also in -P scripts)
#       for each "name=value" field of the probe's record, sets <prefix>_<NAME> (upper case) to
#       its value, and <prefix>_SETTINGS to the list of the names: STDLIB (1 libstdc++, 2 libc++,
#       0 other), CXX11_ABI, LIBCPP_ABI_VERSION, LIBCPP_ALTERNATE_STRING_LAYOUT, LONG_DOUBLE_SIZE,
#       LONG_DOUBLE_DIGITS, WINDOWS_CRT (1 msvcrt, 2 UCRT, 0 not Windows), MSVCRT_VERSION
#       (MinGW-w64's __MSVCRT_VERSION__, or 0), as build_settings_probe.cpp defines them
#   foundation_differing_build_settings(<out> <prefix a> <prefix b>)
#       the names of the settings in which the two differ
set(FOUNDATION_BUILD_SETTINGS_PROBE ${CMAKE_CURRENT_LIST_DIR}/build_settings_probe.cpp)

function(foundation_read_build_settings object prefix)
  file(STRINGS "${object}" line REGEX "foundation-build-settings: .* end")
  if(NOT line MATCHES "foundation-build-settings:(( [a-z0-9_]+=[0-9A-Fa-fx]+)+) end")
    message(FATAL_ERROR "no build settings found in ${object}")
  endif()
  string(REGEX MATCHALL "[a-z0-9_]+=[0-9A-Fa-fx]+" fields "${CMAKE_MATCH_1}")
  set(names)
  foreach(field IN LISTS fields)
    string(REGEX MATCH "^([a-z0-9_]+)=(.*)$" field "${field}")
    string(TOUPPER "${CMAKE_MATCH_1}" name)
    list(APPEND names ${name})
    set(${prefix}_${name} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_SETTINGS "${names}" PARENT_SCOPE)
endfunction()

function(foundation_differing_build_settings out a b)
  set(names ${${a}_SETTINGS} ${${b}_SETTINGS})
  list(REMOVE_DUPLICATES names)
  set(differing)
  foreach(setting IN LISTS names)
    if(NOT "${${a}_${setting}}" STREQUAL "${${b}_${setting}}")
      list(APPEND differing ${setting})
    endif()
  endforeach()
  set(${out} "${differing}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  return()  # a -P script needs only the reading functions
endif()

# A probe: an object compiled like the library's own sources (their options, definitions and
# language standard, whatever set them), without link-time optimisation so that its object file
# holds plain data and symbols; read by the build, never linked.
function(foundation_add_probe target source)
  add_library(${target} OBJECT ${source})
  target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:foundation,COMPILE_OPTIONS> -fno-lto)
  target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:foundation,COMPILE_DEFINITIONS>)
  target_compile_features(${target} PRIVATE $<TARGET_PROPERTY:foundation,COMPILE_FEATURES>)
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
endfunction()

function(foundation_generate_build_config library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;USAGE;PC" "")
  foundation_add_probe(foundation_build_settings ${FOUNDATION_BUILD_SETTINGS_PROBE})
  set(header ${arg_HEADER})
  set(usage ${arg_USAGE})
  set(pc_template ${arg_PC}.in)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/generate_build_config.cmake)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/foundation.pc.in ${pc_template} @ONLY)
  add_custom_command(OUTPUT ${header} ${usage} ${arg_PC}
    COMMAND ${CMAKE_COMMAND} -DPROBE=$<TARGET_OBJECTS:foundation_build_settings>
      -DTEMPLATE=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_config.h.in -DOUTPUT=${header}
      -DVERSION=${PROJECT_VERSION} -DUSAGE=${usage}
      -DPC_TEMPLATE=${pc_template} -DPC=${arg_PC}
      -P ${script}
    DEPENDS foundation_build_settings $<TARGET_OBJECTS:foundation_build_settings>
      ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_config.h.in ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      ${script} ${pc_template}
    COMMENT "Recording the library's ABI settings in foundation/build_config.h")
  add_custom_target(foundation_build_config DEPENDS ${header})
  add_dependencies(${library} foundation_build_config)
endfunction()
