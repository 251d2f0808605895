# What this build is, as its packages and reference pages name it. project(VERSION) is the last
# release: the library's own version (the SONAME's major, FOUNDATION_VERSION, the CMake package's
# version), stated nowhere else. CHANGELOG.md's top section says whether this is that release or
# work after it:
# - "## <release> - <date>" (or "## <release>" before it is dated): the release itself. The
#   packages carry exactly project()'s version, which must be <release>.
# - "## Unreleased": a snapshot after the release below it, which must be project()'s. The
#   packages carry <release>+git<YYYYMMDD>.<commit> in a git checkout (the last commit's date, in
#   UTC, and its hash), <release>+unreleased in an export without git: Debian sorts both after
#   <release> and before the next release.
#
# Sets FOUNDATION_PACKAGE_VERSION, FOUNDATION_SNAPSHOT (ON or OFF), FOUNDATION_SOURCE_DATE_EPOCH
# (the one time that the packages' files carry: the builder's SOURCE_DATE_EPOCH, else the last
# commit's date, else the date of CHANGELOG.md's latest dated section) and
# FOUNDATION_CHANGELOG_TOP_DATE (YYYY-MM-DD of the top section: its own date, else that time's).

# A date of a time given as seconds since 1970, as string(TIMESTAMP) gives it for SOURCE_DATE_EPOCH.
# The builder's SOURCE_DATE_EPOCH is left as it was: unset stays unset (compilers reject an empty
# one).
function(foundation_utc_date out format epoch)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP date "${format}" UTC)
  if(DEFINED saved)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out} ${date} PARENT_SCOPE)
endfunction()

function(foundation_describe_version)
  set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} sections REGEX "^## ")
  if(NOT sections)
    message(FATAL_ERROR "CHANGELOG.md has no '## ' section")
  endif()
  list(GET sections 0 top)
  set(release_pattern "^## ([0-9]+\\.[0-9]+\\.[0-9]+)( - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]))?$")
  if(top STREQUAL "## Unreleased")
    set(FOUNDATION_SNAPSHOT ON)
    list(LENGTH sections section_count)
    if(section_count LESS 2)
      message(FATAL_ERROR "CHANGELOG.md: no release below 'Unreleased'")
    endif()
    list(GET sections 1 release_section)
  elseif(top MATCHES "${release_pattern}")
    set(FOUNDATION_SNAPSHOT OFF)
    set(release_section "${top}")
  else()
    message(FATAL_ERROR "CHANGELOG.md's top section is '${top}': it must be "
      "'## Unreleased' or '## <release> - <YYYY-MM-DD>'")
  endif()
  if(NOT release_section MATCHES "${release_pattern}"
      OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's release is '${release_section}', but project() "
      "says ${PROJECT_VERSION}: a release changes both (docs/releasing.md)")
  endif()
  set(release_date "${CMAKE_MATCH_3}")

  # The last commit, where this is a git checkout.
  find_package(Git QUIET)
  set(commit "")
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct:%h --abbrev=7
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE commit
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit is a new snapshot: configure again when HEAD moves.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE git_dir
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
  endif()

  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(FOUNDATION_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(date_origin "the builder's SOURCE_DATE_EPOCH")
  elseif(commit MATCHES "^([0-9]+):")
    set(FOUNDATION_SOURCE_DATE_EPOCH ${CMAKE_MATCH_1})
    set(date_origin "the last commit's date")
  else()
    file(STRINGS ${changelog} latest REGEX "^## [^ ]+ - [0-9-]+$" LIMIT_COUNT 1)
    if(NOT latest MATCHES "([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
      message(FATAL_ERROR "no time for the packages' files: this is no git checkout, "
        "SOURCE_DATE_EPOCH is not set, and CHANGELOG.md has no dated section "
        "('## <release> - <YYYY-MM-DD>'); set SOURCE_DATE_EPOCH (seconds since 1970)")
    endif()
    set(latest "${CMAKE_MATCH_0}")
    # Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar).
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month LESS_EQUAL 2)
      math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR shifted_month "(${month} + 9) % 12")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR FOUNDATION_SOURCE_DATE_EPOCH "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    set(date_origin "CHANGELOG.md's latest dated section, ${latest}")
  endif()

  if(FOUNDATION_SNAPSHOT)
    if(commit MATCHES "^([0-9]+):([0-9a-f]+)$")
      set(hash ${CMAKE_MATCH_2})
      foundation_utc_date(day "%Y%m%d" ${CMAKE_MATCH_1})
      set(FOUNDATION_PACKAGE_VERSION "${PROJECT_VERSION}+git${day}.${hash}")
    else()
      set(FOUNDATION_PACKAGE_VERSION "${PROJECT_VERSION}+unreleased")
    endif()
  else()
    set(FOUNDATION_PACKAGE_VERSION ${PROJECT_VERSION})
  endif()
  if(NOT FOUNDATION_SNAPSHOT AND release_date)
    set(FOUNDATION_CHANGELOG_TOP_DATE ${release_date})
  else()
    foundation_utc_date(FOUNDATION_CHANGELOG_TOP_DATE "%Y-%m-%d" ${FOUNDATION_SOURCE_DATE_EPOCH})
  endif()
  if(FOUNDATION_SNAPSHOT)
    message(STATUS "foundation ${FOUNDATION_PACKAGE_VERSION}: a snapshot after release "
      "${PROJECT_VERSION} (CHANGELOG.md: Unreleased); dated ${FOUNDATION_SOURCE_DATE_EPOCH}, from "
      "${date_origin}")
  else()
    message(STATUS "foundation ${FOUNDATION_PACKAGE_VERSION}: a release; dated "
      "${FOUNDATION_SOURCE_DATE_EPOCH}, from ${date_origin}")
  endif()
  set(FOUNDATION_PACKAGE_VERSION ${FOUNDATION_PACKAGE_VERSION} PARENT_SCOPE)
  set(FOUNDATION_SNAPSHOT ${FOUNDATION_SNAPSHOT} PARENT_SCOPE)
  set(FOUNDATION_SOURCE_DATE_EPOCH ${FOUNDATION_SOURCE_DATE_EPOCH} PARENT_SCOPE)
  set(FOUNDATION_CHANGELOG_TOP_DATE ${FOUNDATION_CHANGELOG_TOP_DATE} PARENT_SCOPE)
endfunction()
foundation_describe_version()
