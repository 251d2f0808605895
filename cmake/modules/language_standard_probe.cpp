// The C++ standard the library's sources are compiled in, as the compiler itself says it
// (__cplusplus), compiled like those sources and never linked: check_language_standard.cmake reads
// the line below out of the object file.
#define FOUNDATION_PROBE_TEXT(x) #x
#define FOUNDATION_PROBE_VALUE(x) FOUNDATION_PROBE_TEXT(x)

// NOLINTNEXTLINE: the one global of this object, which is read, not linked
extern const char foundationLanguageStandard[];
const char foundationLanguageStandard[] =
    "foundation-cplusplus: " FOUNDATION_PROBE_VALUE(__cplusplus) " end";
