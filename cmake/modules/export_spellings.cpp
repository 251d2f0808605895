// How this platform and standard library spell the interface's parameter types in demangled
// names: std::string (std::__cxx11::basic_string<...>, std::__1::basic_string<...>, or
// std::string under the old ABI), std::function<void()>, and long double (__float128 or
// __ieee128 on some processors). check_exports.cmake reads these three definitions out of this
// object, built with the library's settings, and spells the listed entries the same way.
#include <functional>
#include <string>

void foundationSpellingOfString(std::string& /*unused*/) {}
void foundationSpellingOfFunction(std::function<void()> /*unused*/) {}
void foundationSpellingOfLongDouble(long double /*unused*/) {}
