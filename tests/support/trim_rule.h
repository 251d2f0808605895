// The trimming rule written out step by step, for the tests and the fuzzer to check the library
// against: a byte is whitespace when isspace() of it as unsigned char says so under the locale in
// force, and only the runs at the two ends are removed.
#ifndef FOUNDATION_TESTS_TRIM_RULE_H
#define FOUNDATION_TESTS_TRIM_RULE_H

#include <cctype>
#include <cstddef>
#include <string>

namespace foundation_test {

// What each entry must make of one input.
struct TrimmedByRule {
  std::string left;   // ltrim
  std::string right;  // rtrim
  std::string both;   // trim, in place and by copy
};

inline TrimmedByRule trimByRule(const std::string& input) {
  auto blank = [](char byte) { return std::isspace(static_cast<unsigned char>(byte)) != 0; };
  const std::size_t size = input.size();
  std::size_t begin = 0;
  while (begin != size && blank(input[begin])) {
    ++begin;
  }
  std::size_t end = size;
  while (end != 0 && blank(input[end - 1])) {
    --end;
  }
  return {input.substr(begin), input.substr(0, end),
          begin < end ? input.substr(begin, end - begin) : std::string()};
}

}  // namespace foundation_test

#endif  // FOUNDATION_TESTS_TRIM_RULE_H
