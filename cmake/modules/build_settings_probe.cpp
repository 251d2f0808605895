// The one definition of the ABI settings the library records (read by FoundationBuildSettings).
// Compiled with exactly the settings of the library's own sources, however they reach them
// (CMAKE_CXX_FLAGS, a parent's add_compile_options or add_compile_definitions, target options),
// never linked: the build reads the line below out of the object file and records it in
// foundation/build_config.h, which refuses callers whose settings differ.
#include <cfloat>
#include <cstddef>

#define FOUNDATION_PROBE_TEXT(x) #x
#define FOUNDATION_PROBE_VALUE(x) FOUNDATION_PROBE_TEXT(x)

// The standard library: 1 GNU libstdc++, 2 LLVM libc++, 0 another one.
#if defined(_LIBCPP_VERSION)
#define FOUNDATION_PROBE_STDLIB 2
#elif defined(__GLIBCXX__)
#define FOUNDATION_PROBE_STDLIB 1
#else
#define FOUNDATION_PROBE_STDLIB 0
#endif

#if defined(__GLIBCXX__)
#define FOUNDATION_PROBE_CXX11_ABI _GLIBCXX_USE_CXX11_ABI
#else
#define FOUNDATION_PROBE_CXX11_ABI 0
#endif

#if defined(_LIBCPP_VERSION) && defined(_LIBCPP_ABI_VERSION)
#define FOUNDATION_PROBE_LIBCPP_ABI _LIBCPP_ABI_VERSION
#else
#define FOUNDATION_PROBE_LIBCPP_ABI 0
#endif

#if defined(_LIBCPP_VERSION) && defined(_LIBCPP_ABI_ALTERNATE_STRING_LAYOUT)
#define FOUNDATION_PROBE_LIBCPP_ALTERNATE_STRING 1
#else
#define FOUNDATION_PROBE_LIBCPP_ALTERNATE_STRING 0
#endif

// The Windows C runtime: 1 msvcrt.dll or one of the msvcr*.dll, 2 the UCRT, 0 not Windows; and
// MinGW-w64's __MSVCRT_VERSION__, which picks among them (0 elsewhere). Each has its own heap and
// locale, so strings allocated under one must not be freed under another.
#if defined(_WIN32) && defined(_UCRT)
#define FOUNDATION_PROBE_WINDOWS_CRT 2
#elif defined(_WIN32)
#define FOUNDATION_PROBE_WINDOWS_CRT 1
#else
#define FOUNDATION_PROBE_WINDOWS_CRT 0
#endif
#if defined(_WIN32) && defined(__MSVCRT_VERSION__)
#define FOUNDATION_PROBE_MSVCRT_VERSION __MSVCRT_VERSION__
#else
#define FOUNDATION_PROBE_MSVCRT_VERSION 0
#endif

// The record: "name=value" fields, each read by its name (FOUNDATION_BUILT_WITH_<NAME> in
// build_config.h.in). A setting is one field here and one #define there, nothing else.
// NOLINTNEXTLINE: the one global of this object, which is read, not linked
extern const char foundationBuildSettings[];
const char foundationBuildSettings[] =
    "foundation-build-settings:"
    " stdlib=" FOUNDATION_PROBE_VALUE(FOUNDATION_PROBE_STDLIB)
    " cxx11_abi=" FOUNDATION_PROBE_VALUE(FOUNDATION_PROBE_CXX11_ABI)
    " libcpp_abi_version=" FOUNDATION_PROBE_VALUE(FOUNDATION_PROBE_LIBCPP_ABI)
    " libcpp_alternate_string_layout=" FOUNDATION_PROBE_VALUE(FOUNDATION_PROBE_LIBCPP_ALTERNATE_STRING)
    " long_double_size=" FOUNDATION_PROBE_VALUE(__SIZEOF_LONG_DOUBLE__)
    " long_double_digits=" FOUNDATION_PROBE_VALUE(LDBL_MANT_DIG)
    " windows_crt=" FOUNDATION_PROBE_VALUE(FOUNDATION_PROBE_WINDOWS_CRT)
    " msvcrt_version=" FOUNDATION_PROBE_VALUE(FOUNDATION_PROBE_MSVCRT_VERSION)
    " end";
