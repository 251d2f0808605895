# Warnings for every target of this project; FOUNDATION_WARNINGS_AS_ERRORS turns them into errors
# (the developer presets set it).
option(FOUNDATION_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(foundation_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wshadow
    $<$<BOOL:${FOUNDATION_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
