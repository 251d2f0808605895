// A consumer that does not build: it calls an entry the library does not have.
#include <foundation/switch.h>

int main() { return ulx::foundation::Switch().selftestNoSuchMember() ? 0 : 1; }
