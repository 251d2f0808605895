// A DLL that reads the C runtime's classification table as MinGW-w64's <ctype.h> spells
// __pctype_func() for msvcrt.dll: through the data export _pctype, the process's table, whatever
// the calling thread's locale. The check that trimming reads the thread's table must refuse it.
#include <ctype.h>

__declspec(dllexport) const unsigned short* foundationProcessTable() { return __pctype_func(); }
