// The reference for the load-time checks: no data and no initialisers of its own. The one
// function has a cleanup on its exception path, as the library's functions do, so that the
// toolchain adds the same unwinding support data to both.
#include <string>

std::string foundationEmptyReference(const char* text) { return std::string(text) + text; }
