// An entry that foundation/entries.txt does not list, linked with the library's own objects into a
// copy of the library that exports one entry too many.
#include <foundation/export.h>

namespace ulx::foundation {
FOUNDATION_EXPORT int selftestExtraEntry() noexcept;
int selftestExtraEntry() noexcept { return 1; }
}  // namespace ulx::foundation
