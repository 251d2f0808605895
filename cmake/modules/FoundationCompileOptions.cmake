# The compile options of this project's targets:
#   foundation_default_cxx_standard(<n>)       C++<n> where the builder names no standard
#   foundation_set_warnings(<target>)          the warning set; -Werror with FOUNDATION_WARNINGS_AS_ERRORS
#   foundation_use_precise_floating_point(TARGETS <t>... SOURCES <s>...)
#                                              every float step rounded to its own type
#   foundation_use_builder_flags()             the builder's standard library, sanitizers and
#                                              distribution flags, for this directory and below
#   foundation_use_distribution_flags()        the distribution's hardening flags, for this directory
#                                              and below (FOUNDATION_DISTRIBUTION_FLAGS)
option(FOUNDATION_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
set(FOUNDATION_STDLIB "" CACHE STRING
  "The C++ standard library to build against, with Clang (libc++ or libstdc++); empty: the compiler's own")
set(FOUNDATION_SANITIZE "" CACHE STRING
  "Sanitizers to build with, as -fsanitize= takes them (address;undefined, or thread); empty: none")
option(FOUNDATION_DISTRIBUTION_FLAGS
  "Build with the distribution's hardening flags (dpkg-buildflags, hardening=+all, where it is installed)" OFF)

# The standard the library and its tests are compiled in: the builder's, as CMAKE_CXX_STANDARD
# (a -D, a preset, an embedding project's setting) or as a -std= in CMAKE_CXX_FLAGS, which CMake's
# own standard flag, placed after those flags, would otherwise override; else <default>. A
# standard below the library's minimum is raised to it by the target's cxx_std_17 requirement.
macro(foundation_default_cxx_standard default)
  if(NOT DEFINED CMAKE_CXX_STANDARD)
    set(CMAKE_CXX_STANDARD ${default})
    if(CMAKE_CXX_FLAGS MATCHES "(^| )-std=(c|gnu)\\+\\+([0-9][0-9a-z])( |$)")
      set(foundation_standard_extensions ${CMAKE_MATCH_2})
      # The spellings of the drafts (-std=c++2b) and of the published standards (-std=c++23).
      set(foundation_standard_names 98 98 03 98 11 11 0x 11 14 14 1y 14 17 17 1z 17 20 20 2a 20
        23 23 2b 23 26 26 2c 26)
      list(FIND foundation_standard_names "${CMAKE_MATCH_3}" foundation_standard_index)
      if(foundation_standard_index GREATER_EQUAL 0)
        math(EXPR foundation_standard_index "${foundation_standard_index} + 1")
        list(GET foundation_standard_names ${foundation_standard_index} CMAKE_CXX_STANDARD)
        if(NOT DEFINED CMAKE_CXX_EXTENSIONS AND foundation_standard_extensions STREQUAL "gnu")
          set(CMAKE_CXX_EXTENSIONS ON)
        endif()
      endif()
    endif()
  endif()
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  if(NOT DEFINED CMAKE_CXX_EXTENSIONS)
    set(CMAKE_CXX_EXTENSIONS OFF)
  endif()
  # What the library is really compiled in (FOUNDATION_CXX_STANDARD), and that standard's flag
  # (FOUNDATION_CXX_STANDARD_FLAG) for the compiles the tests run themselves.
  set(FOUNDATION_CXX_STANDARD ${CMAKE_CXX_STANDARD})
  if(CMAKE_CXX_STANDARD MATCHES "^(98|11|14)$")
    set(FOUNDATION_CXX_STANDARD 17)
  endif()
  if(CMAKE_CXX_EXTENSIONS)
    set(FOUNDATION_CXX_STANDARD_FLAG ${CMAKE_CXX${FOUNDATION_CXX_STANDARD}_EXTENSION_COMPILE_OPTION})
  else()
    set(FOUNDATION_CXX_STANDARD_FLAG ${CMAKE_CXX${FOUNDATION_CXX_STANDARD}_STANDARD_COMPILE_OPTION})
  endif()
  message(STATUS "foundation: C++${FOUNDATION_CXX_STANDARD} (${FOUNDATION_CXX_STANDARD_FLAG})")
endmacro()

function(foundation_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wshadow
    $<$<BOOL:${FOUNDATION_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# Precise floating-point semantics for the code whose results depend on every step being rounded
# to its own type: the comparison family and the tests and fuzzers that check it against the rule.
# These options come after the builder's own flags (CMAKE_CXX_FLAGS, directory options), so that
# -ffast-math, -Ofast or any of their parts there cannot change what the comparisons compute.
# They are spelled one by one: on Clang 14, -fno-fast-math after -ffast-math warns.
set(FOUNDATION_PRECISE_FLOATING_POINT_OPTIONS
  -fno-unsafe-math-optimizations -fno-associative-math -fno-reciprocal-math
  -fno-finite-math-only -fsigned-zeros -ftrapping-math -ffp-contract=off)

function(foundation_use_precise_floating_point)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;SOURCES")
  foreach(target IN LISTS arg_TARGETS)
    target_compile_options(${target} PRIVATE ${FOUNDATION_PRECISE_FLOATING_POINT_OPTIONS})
  endforeach()
  if(arg_SOURCES)
    set_property(SOURCE ${arg_SOURCES} APPEND PROPERTY
      COMPILE_OPTIONS ${FOUNDATION_PRECISE_FLOATING_POINT_OPTIONS})
  endif()
endfunction()

# What a builder chooses for the whole build, each setting a flag of its own so that they combine:
# the standard library (-stdlib=), sanitizers (-fsanitize=, recovering from nothing, with frame
# pointers for their reports; the fuzz targets always have AddressSanitizer and UBSan, and their
# library the coverage of -fsanitize=fuzzer-no-link), and the distribution's hardening flags.
# They go into CMAKE_CXX_FLAGS and the linker flags, which every target and every configure-time
# check sees. FOUNDATION_NO_UNDEFINED_DEFAULT is off where a sanitizer's runtime lives in the
# executable (libFuzzer's), so that the library cannot be linked with -z defs.
macro(foundation_use_builder_flags)
  set(FOUNDATION_NO_UNDEFINED_DEFAULT ON)
  set(foundation_sanitizers ${FOUNDATION_SANITIZE})
  set(foundation_compile_flags "")
  if(FOUNDATION_BUILD_FUZZERS)
    list(APPEND foundation_sanitizers address undefined)
    list(REMOVE_DUPLICATES foundation_sanitizers)
    string(APPEND foundation_compile_flags " -fsanitize=fuzzer-no-link")
    set(FOUNDATION_NO_UNDEFINED_DEFAULT OFF)
  endif()
  set(foundation_link_flags "")
  if(FOUNDATION_STDLIB)
    string(APPEND foundation_compile_flags " -stdlib=${FOUNDATION_STDLIB}")
    string(APPEND foundation_link_flags " -stdlib=${FOUNDATION_STDLIB}")
  endif()
  if(foundation_sanitizers)
    list(JOIN foundation_sanitizers "," foundation_sanitizer_list)
    string(APPEND foundation_compile_flags " -O1 -fsanitize=${foundation_sanitizer_list}"
      " -fno-sanitize-recover=all -fno-omit-frame-pointer")
    string(APPEND foundation_link_flags " -fsanitize=${foundation_sanitizer_list}")
  endif()
  string(APPEND CMAKE_CXX_FLAGS "${foundation_compile_flags}")
  foreach(foundation_kind EXE SHARED MODULE)
    string(APPEND CMAKE_${foundation_kind}_LINKER_FLAGS "${foundation_link_flags}")
  endforeach()
  if(FOUNDATION_DISTRIBUTION_FLAGS)
    foundation_use_distribution_flags()
  endif()
endmacro()

# A distribution builds its packages with the flags dpkg-buildflags gives (with hardening=+all:
# the stack protector, _FORTIFY_SOURCE, control-flow protection, full RELRO). They go in front of
# the builder's own flags and the build type's, which therefore win where they differ (-O3 over
# -O2 in a Release build). Where dpkg-buildflags is missing, the same protections are spelled out,
# each one the compiler accepts.
macro(foundation_use_distribution_flags)
  find_program(FOUNDATION_DPKG_BUILDFLAGS dpkg-buildflags)
  if(FOUNDATION_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
          ${FOUNDATION_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}  # its -ffile-prefix-map maps the source tree to .
        OUTPUT_VARIABLE foundation_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(foundation_distribution_source "dpkg-buildflags (hardening=+all)")
  else()
    include(CheckCXXCompilerFlag)
    set(foundation_CPPFLAGS "-D_FORTIFY_SOURCE=2")
    set(foundation_CXXFLAGS "-O2")
    foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
      string(MAKE_C_IDENTIFIER "FOUNDATION_HAS${flag}" has_flag)
      check_cxx_compiler_flag(${flag} ${has_flag})
      if(${has_flag})
        string(APPEND foundation_CXXFLAGS " ${flag}")
      endif()
    endforeach()
    set(foundation_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
    set(foundation_distribution_source "the equivalent of dpkg-buildflags, which is not installed")
  endif()
  # Their debug information names the source tree as "."; the build tree too, wherever it is, so
  # that the library's build ID, computed over it, is the same from one build directory to the
  # next (the later map wins where the build tree lies inside the source tree).
  string(APPEND foundation_CXXFLAGS " -ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
  set(CMAKE_CXX_FLAGS "${foundation_CPPFLAGS} ${foundation_CXXFLAGS} ${CMAKE_CXX_FLAGS}")
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS "${foundation_LDFLAGS} ${CMAKE_${kind}_LINKER_FLAGS}")
  endforeach()
  message(STATUS "distribution flags from ${foundation_distribution_source}: "
    "${foundation_CPPFLAGS} ${foundation_CXXFLAGS}; linker: ${foundation_LDFLAGS}")
endmacro()
