# Test locales for the locale-following tests and the trim fuzzer, compiled once per build tree
# into ${PROJECT_BINARY_DIR}/test-locales. Two are compiled from one source with two charmaps, so
# that the no-break space is whitespace: 0xA0 in ISO-8859-1, 0xFF in IBM866 (where a table indexed
# with a signed char would read the wrong entry). The third makes the zero byte whitespace and the
# vertical tab content. Compiled locale files are in the target's byte order.
#
#   foundation_use_test_locales(<target>)
#
# makes <target> depend on them and defines FOUNDATION_TEST_LOCALE_DIR and the names
# FOUNDATION_TEST_LOCALE (0xA0), FOUNDATION_TEST_LOCALE_FF (0xFF) and FOUNDATION_TEST_LOCALE_ZERO.
function(foundation_use_test_locales target)
  set(dir ${PROJECT_BINARY_DIR}/test-locales)
  if(NOT TARGET foundation_test_locales)
    find_program(FOUNDATION_LOCALEDEF NAMES localedef REQUIRED)
    set(byte_order)
    if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN")
      set(byte_order --big-endian)
    endif()
    set(files)
    foreach(source_and_charmap IN ITEMS nbsp:ISO-8859-1 nbsp:IBM866 zero:ISO-8859-1)
      string(REPLACE ":" ";" source_and_charmap ${source_and_charmap})
      list(GET source_and_charmap 0 source)
      list(GET source_and_charmap 1 charmap)
      set(locale ${source}_TEST.${charmap})
      set(definition ${PROJECT_SOURCE_DIR}/tests/data/${source}_blank.localedef)
      add_custom_command(OUTPUT ${dir}/${locale}/LC_CTYPE
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        # -c: keep the output although the file leaves out every category but LC_CTYPE, of
        # which --quiet leaves out the warnings.
        COMMAND ${FOUNDATION_LOCALEDEF} -c --quiet ${byte_order} -i ${definition} -f ${charmap}
          ${dir}/${locale} || ${CMAKE_COMMAND} -E true
        COMMAND ${CMAKE_COMMAND} -E cat ${dir}/${locale}/LC_CTYPE > /dev/null
        DEPENDS ${definition}
        COMMENT "Building the test locale ${locale}")
      list(APPEND files ${dir}/${locale}/LC_CTYPE)
    endforeach()
    add_custom_target(foundation_test_locales DEPENDS ${files})
  endif()
  add_dependencies(${target} foundation_test_locales)
  target_compile_definitions(${target} PRIVATE
    FOUNDATION_TEST_LOCALE_DIR="${dir}"
    FOUNDATION_TEST_LOCALE="nbsp_TEST.ISO-8859-1"
    FOUNDATION_TEST_LOCALE_FF="nbsp_TEST.IBM866"
    FOUNDATION_TEST_LOCALE_ZERO="zero_TEST.ISO-8859-1")
endfunction()
