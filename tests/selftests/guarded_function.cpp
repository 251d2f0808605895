// A function that the stack protector guards where it is on (a local array whose address escapes
// to a call), and that calls no isspace(): the library of the hardening and import checks' faults.
#include <cstring>

int selftestCopiedLength(const char* text) {
  char buffer[64] = {};
  std::strncpy(buffer, text, sizeof buffer - 1);
  return static_cast<int>(std::strlen(buffer));
}
