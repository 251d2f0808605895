// An executor without a name is destroyed, and runs its action, at the end of its statement; the
// constructor is [[nodiscard]] so that the compiler says so. Compiled with -Werror, this line must
// be refused with a message that names nodiscard.
#include <foundation/scope_executor.h>

void releaseAtScopeExit(int& released) {
  ulx::foundation::ScopeExecutor([&released] { ++released; });
}
