// libFuzzer target for the four trimming entries: each input, under the "C" locale, "C.UTF-8" and
// two test locales in turn (one where the no-break space 0xA0 is whitespace, one where the zero
// byte is whitespace and the vertical tab is not), is trimmed by every entry and checked against
// the plain byte rule (isspace of the byte as unsigned char at each end); the copy must equal the
// in-place result and leave its argument as it was.
#include <foundation/string_algorithm.h>

#include <locale.h>  // newlocale, uselocale
#include <sanitizer/lsan_interface.h>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/trim_rule.h"

namespace {

namespace sa = ulx::foundation::string_algorithm;

void require(bool ok, const char* what, const char* locale) {
  if (!ok) {
    std::fprintf(stderr, "trim mismatch under %s: %s\n", locale, what);
    std::abort();
  }
}

void check(const std::string& input, const char* locale) {
  const auto [left, right, both] = foundation_test::trimByRule(input);

  std::string s = input;
  sa::ltrim(s);
  require(s == left, "ltrim", locale);
  s = input;
  sa::rtrim(s);
  require(s == right, "rtrim", locale);
  s = input;
  sa::trim(s);
  require(s == both, "trim in place", locale);
  const std::string argument = input;
  require(sa::trim(argument) == s, "trim by copy differs from trim in place", locale);
  require(argument == input, "trim by copy changed its argument", locale);
}

// The test locales, loaded once by LLVMFuzzerInitialize.
struct TestLocale {
  const char* name;
  locale_t locale;
};
TestLocale testLocales[] = {{FOUNDATION_TEST_LOCALE, nullptr},
                            {FOUNDATION_TEST_LOCALE_ZERO, nullptr}};

}  // namespace

// Loads the test locales from the build tree once; each input then runs under each of them through
// uselocale().
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LOCPATH", FOUNDATION_TEST_LOCALE_DIR, 1);
  __lsan_disable();  // glibc's newlocale keeps a copy of LOCPATH it never frees
  for (TestLocale& test : testLocales) {
    test.locale = newlocale(LC_CTYPE_MASK, test.name, nullptr);
  }
  __lsan_enable();
  unsetenv("LOCPATH");
  for (const TestLocale& test : testLocales) {
    if (test.locale == nullptr) {
      std::fprintf(stderr, "cannot load the test locale %s from %s\n", test.name,
                   FOUNDATION_TEST_LOCALE_DIR);
      std::abort();
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (const char* locale : {"C", "C.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, locale) == nullptr) {
      std::fprintf(stderr, "cannot set locale %s\n", locale);
      std::abort();
    }
    check(input, locale);
  }
  for (const TestLocale& test : testLocales) {
    const locale_t previous = uselocale(test.locale);
    check(input, test.name);
    uselocale(previous);
  }
  return 0;
}
