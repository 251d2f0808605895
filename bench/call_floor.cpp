// What every call into a shared library's in-place trim costs before it looks at a byte: the call
// itself, through the PLT, and the read of the locale in force. Built as its own shared library,
// with the library's options, so that the benchmark can show how much of a short line's time is
// this floor.
#include <cctype>
#include <string>

__attribute__((visibility("default"))) void readLocaleOnly(std::string& s) noexcept;

void readLocaleOnly(std::string& s) noexcept {
#if defined(__GLIBC__)
  const unsigned short* table = *__ctype_b_loc();  // what the library reads at each call
#else
  const int table = std::isspace(' ');
#endif
  asm volatile("" : : "r"(table), "r"(s.data()) : "memory");
}
