// A library that runs code of its own when it is loaded: a namespace-scope object whose value is
// computed at load time.
#include <cstdlib>

namespace {
const char* const kHome = std::getenv("HOME");
}  // namespace

const char* selftestHome() { return kHome; }
