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
/// Callers never write it themselves; it is part of the library's own declarations. On ELF it
/// is the default visibility attribute; on Windows (MinGW-w64) __declspec(dllexport) while the
/// library is built and __declspec(dllimport) for its callers.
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

#if defined(_MSC_VER)
// MSVC and clang-cl (both define _MSC_VER) mangle names, lay out classes and pass std::string by
// their own ABI and standard library: a MinGW-w64 build of the library is of no use to them.
#error \
    "foundation's Windows build is a MinGW-w64 one (GCC's C++ ABI, libstdc++): build this code with MinGW-w64 GCC, or Clang with --target=x86_64-w64-mingw32, not with MSVC or clang-cl"
#elif defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
// A DLL exports what its own build marks dllexport; its callers import the same declarations.
// The build of the library defines FOUNDATION_BUILDING_LIBRARY, for its own sources only.
#if defined(FOUNDATION_BUILDING_LIBRARY)
#define FOUNDATION_EXPORT __declspec(dllexport)
#define FOUNDATION_EXPORT_INLINE __declspec(dllexport)
#else
#define FOUNDATION_EXPORT __declspec(dllimport)
#define FOUNDATION_EXPORT_INLINE
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define FOUNDATION_EXPORT __attribute__((visibility("default")))
#define FOUNDATION_EXPORT_INLINE __attribute__((visibility("default")))
#else
#error \
    "foundation is built and used with GCC or Clang: no export annotation is known for this compiler"
#endif

// FOUNDATION_EXPORT_INLINE marks a member that is defined inline in its class and must still be
// an entry of the library (Switch's defaulted assignments). On ELF it is FOUNDATION_EXPORT: the
// member keeps default visibility under -fvisibility-inlines-hidden. A DLL exports it from its own
// build (a class-wide dllexport leaves inline members out); its callers compile their own inline
// copy, since an inline definition cannot be imported ("definition is marked dllimport").

#endif  // FOUNDATION_EXPORT_H
