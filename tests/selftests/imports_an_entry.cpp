// A DLL that calls an entry of the library through its import table: what the library's own
// calls between its entries must never do.
#include <foundation/float_compare.h>

bool selftestIsZero(double x) { return ulx::foundation::isZero(x); }
