/// @file
/// The one annotation that marks what the foundation library exports.
///
/// The library is built with hidden visibility, so a class or free function of the public headers
/// is reachable by callers only when it carries FOUNDATION_EXPORT:
///
/// @code
/// class FOUNDATION_EXPORT Switch { ... };
/// FOUNDATION_EXPORT bool isZero(double x) noexcept;
/// @endcode
///
/// Callers never write it themselves; it is part of the library's own declarations.
#ifndef FOUNDATION_EXPORT_H
#define FOUNDATION_EXPORT_H

#if __cplusplus < 201703L
#error "foundation's headers need C++17 or later: build this code with -std=c++17 (or newer)"
#endif

// Refuses, at compile time, a caller whose ABI settings (standard library, string ABI, long double
// format) differ from the library's.
// The build generates it beside the installed headers and puts it on the include path of every
// foundation::foundation and pkg-config user; code compiled against the bare source headers
// goes without the check.
#if __has_include(<foundation/build_config.h>)
#include <foundation/build_config.h>
#endif

#if defined(__GNUC__) || defined(__clang__)
#define FOUNDATION_EXPORT __attribute__((visibility("default")))
#else
#error \
    "foundation is built and used with GCC or Clang: no export annotation is known for this compiler"
#endif

#endif  // FOUNDATION_EXPORT_H
