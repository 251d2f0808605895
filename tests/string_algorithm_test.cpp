#include <foundation/string_algorithm.h>

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>  // EnumSystemCodePagesA
#else
#include <locale.h>  // newlocale, uselocale
#endif

#if defined(__SANITIZE_ADDRESS__)
#define FOUNDATION_TESTS_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOUNDATION_TESTS_LEAK_CHECKED 1
#endif
#endif
#ifndef FOUNDATION_TESTS_LEAK_CHECKED
#define FOUNDATION_TESTS_LEAK_CHECKED 0
#endif
#if FOUNDATION_TESTS_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/allocation_counter.h"
#include "support/trim_rule.h"

namespace {

namespace sa = ulx::foundation::string_algorithm;
using namespace std::string_literals;

// Restores the character-classification locale that the test found.
class StringAlgorithmTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = std::setlocale(LC_CTYPE, nullptr); }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }

 private:
  std::string saved_;
};

struct TrimCase {
  const char* name;
  std::string input;
  std::string left;
  std::string right;
  std::string both;
};

// Applies all four entries to `input` and checks each against the expected results.
void expectTrims(const std::string& input, const std::string& left, const std::string& right,
                 const std::string& both, const std::string& label) {
  std::string s = input;
  sa::ltrim(s);
  EXPECT_EQ(s, left) << label << ": ltrim";
  s = input;
  sa::rtrim(s);
  EXPECT_EQ(s, right) << label << ": rtrim";
  s = input;
  sa::trim(s);
  EXPECT_EQ(s, both) << label << ": trim in place";
  const std::string argument = input;
  EXPECT_EQ(sa::trim(argument), both) << label << ": trim by copy";
  EXPECT_EQ(argument, input) << label << ": the copying trim changed its argument";
}

TEST_F(StringAlgorithmTest, TableOfCases) {
  const std::string nbsp = "\xC2\xA0";
  const TrimCase cases[] = {
      {"empty", "", "", "", ""},
      {"only whitespace", " \t\n\v\f\r", "", "", ""},
      {"one space", " ", "", "", ""},
      {"inner space stays", "  a b\t\n", "a b\t\n", "  a b", "a b"},
      {"leading only", "\t\tx", "x", "\t\tx", "x"},
      {"trailing only", "x \r\n", "x \r\n", "x", "x"},
      {"no whitespace", "abc", "abc", "abc", "abc"},
      {"inner run stays", "a \t\n b", "a \t\n b", "a \t\n b", "a \t\n b"},
      {"zero byte is content", " \0 "s, "\0 "s, " \0"s, "\0"s},
      {"zero bytes inside", "\0 \0"s, "\0 \0"s, "\0 \0"s, "\0 \0"s},
      {"UTF-8 no-break space at the end", "a" + nbsp, "a" + nbsp, "a" + nbsp, "a" + nbsp},
      {"no-break space inside blanks", " a" + nbsp + " ", "a" + nbsp + " ", " a" + nbsp,
       "a" + nbsp},
      {"high bytes", "\x85\xFF\xA0", "\x85\xFF\xA0", "\x85\xFF\xA0", "\x85\xFF\xA0"},
      {"long line, heap storage", "\t  a line longer than the small buffer  \r\n",
       "a line longer than the small buffer  \r\n", "\t  a line longer than the small buffer",
       "a line longer than the small buffer"},
  };
  ASSERT_STREQ(std::setlocale(LC_CTYPE, "C"), "C");
  for (const TrimCase& c : cases) {
    expectTrims(c.input, c.left, c.right, c.both, c.name);
  }
  // Strings of whitespace only, long enough for every block scan: one blank repeated, the six
  // mixed, and the six with a run of one blank in the middle. Each form leaves nothing.
  const std::size_t lengths[] = {9, 16, 17, 63, 64, 65, 100, 128, 129, 257, 1000, 4097};
  for (const std::size_t length : lengths) {
    std::string mixed;
    while (mixed.size() < length) {
      mixed += " \t\n\v\f\r";
    }
    mixed.resize(length);
    std::string withRepeats = mixed;
    withRepeats.replace(length / 3, length / 3, length / 3, '\n');
    for (const std::string& blanks : {std::string(length, ' '), mixed, withRepeats}) {
      expectTrims(blanks, "", "", "", std::to_string(length) + " bytes of whitespace only");
    }
  }
}

// Expected results for one byte, by the plain rule: isspace of the byte as unsigned char.
void sweepAllBytes(const std::string& locale) {
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    const bool blank = std::isspace(value) != 0;
    const std::string label = locale + ", byte " + std::to_string(value);
    const std::string alone(1, byte);
    expectTrims(alone, blank ? "" : alone, blank ? "" : alone, blank ? "" : alone, label);

    const std::string between = {byte, 'x', byte, 'y', byte};
    const std::string inner = {'x', byte, 'y'};
    expectTrims(between, blank ? inner + byte : between, blank ? byte + inner : between,
                blank ? inner : between, label + " between content");
  }
}

// Sets C.UTF-8. Under qemu-user a big-endian target reads the build machine's little-endian
// locale files and cannot load it, so there the locale is left out with a note; a real machine of
// that kind has native files.
bool setUtf8Locale() {
#if defined(_WIN32)
  // msvcrt.dll's setlocale() takes no UTF-8 code page (".65001"): the C runtime has no locale
  // with multibyte UTF-8 classification to set.
  std::printf("note: C.UTF-8 left out: the Windows C runtime (msvcrt.dll) has no UTF-8 locale\n");
  return false;
#endif
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    return true;
  }
#if defined(FOUNDATION_TESTS_EMULATED_BIG_ENDIAN)
  std::printf(
      "note: C.UTF-8 left out: under emulation this big-endian target cannot read the "
      "build machine's little-endian locale files\n");
#else
  ADD_FAILURE() << "C.UTF-8 cannot be set";
#endif
  return false;
}

TEST_F(StringAlgorithmTest, EveryByteUnderCAndUtf8) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  sweepAllBytes("C");
  if (setUtf8Locale()) {
    sweepAllBytes("C.UTF-8");
  }
  // Exactly the six ASCII blanks in "C".
  std::setlocale(LC_CTYPE, "C");
  std::string blanks;
  for (int value = 0; value < 256; ++value) {
    std::string s(1, static_cast<char>(value));
    sa::trim(s);
    if (s.empty()) {
      blanks += static_cast<char>(value);
    }
  }
  EXPECT_EQ(blanks, "\t\n\v\f\r ");
}

struct TestLocale {
  std::string name;
  unsigned char blank;  // whitespace in this locale, and not in "C"
};

#if defined(_WIN32)
// Every locale that the C runtime offers, one per installed code page (".1252", ".866", ...):
// what setlocale() accepts of them.
std::vector<std::string>& codePageNames() {
  static std::vector<std::string> names;
  return names;
}

BOOL CALLBACK addCodePage(LPSTR codePage) {
  codePageNames().push_back(std::string(".") + codePage);
  return TRUE;
}

std::vector<std::string> installedLocales() {
  codePageNames().clear();
  EnumSystemCodePagesA(addCodePage, CP_INSTALLED);
  return codePageNames();
}

// The test locales are whichever offered locales make a byte whitespace that "C" does not, one
// locale for each such byte, as the runtime's own isspace() answers (0xA0, the no-break space of
// most single-byte code pages, in Wine's and Windows' runtimes). Each is named as setlocale()
// names it once set.
std::vector<TestLocale> testLocales() {
  std::vector<TestLocale> found;
  std::string seen;
  for (const std::string& name : installedLocales()) {
    const char* set = std::setlocale(LC_CTYPE, name.c_str());
    if (set == nullptr) {
      continue;
    }
    const std::string canonical = set;
    for (int value = 0; value < 256; ++value) {
      const char byte = static_cast<char>(value);
      if (std::isspace(value) != 0 && std::string(" \t\n\v\f\r").find(byte) == std::string::npos &&
          seen.find(byte) == std::string::npos) {
        seen += byte;
        found.push_back({canonical, static_cast<unsigned char>(value)});
      }
    }
  }
  std::setlocale(LC_CTYPE, "C");
  return found;
}

const char* setTestLocale(const std::string& name) {
  return std::setlocale(LC_CTYPE, name.c_str());
}
#else
std::vector<std::string> installedLocales() {
  std::vector<std::string> names;
  if (FILE* pipe = popen("locale -a 2>/dev/null", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      std::string name(line);
      name.erase(name.find_last_not_of("\r\n") + 1);
      names.push_back(name);
    }
    pclose(pipe);
  }
  return names;
}

// The test locales live in the build tree, found through LOCPATH only while they are loaded.
// FOUNDATION_TEST_LOCALE has the no-break space at 0xA0, FOUNDATION_TEST_LOCALE_FF at 0xFF;
// FOUNDATION_TEST_LOCALE_ZERO makes the zero byte whitespace and the vertical tab content.
class TestLocalePath {
 public:
  TestLocalePath() { setenv("LOCPATH", FOUNDATION_TEST_LOCALE_DIR, 1); }
  ~TestLocalePath() { unsetenv("LOCPATH"); }
  TestLocalePath(const TestLocalePath&) = delete;
  TestLocalePath& operator=(const TestLocalePath&) = delete;
};

const char* setTestLocale(const std::string& name) {
  const TestLocalePath path;
  return std::setlocale(LC_CTYPE, name.c_str());
}

std::vector<TestLocale> testLocales() {
  return {{FOUNDATION_TEST_LOCALE, 0xA0},
          {FOUNDATION_TEST_LOCALE_FF, 0xFF},
          {FOUNDATION_TEST_LOCALE_ZERO, 0x00}};
}

#endif

// While alive, LeakSanitizer (in the sanitizer builds) ignores the allocations of this thread.
class LeakCheckPause {
 public:
#if FOUNDATION_TESTS_LEAK_CHECKED
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#else
  LeakCheckPause() {}  // user-provided, so that an unused pause does not warn
#endif
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

// The fast path reads the locale's table; it must agree with isspace() wherever a locale can be
// set.
TEST_F(StringAlgorithmTest, EveryByteUnderEveryInstalledLocale) {
  int swept = 0;
  for (const std::string& locale : installedLocales()) {
    if (std::setlocale(LC_CTYPE, locale.c_str()) != nullptr) {
      sweepAllBytes(locale);
      ++swept;
    }
  }
  EXPECT_GE(swept, 2) << "no locale besides C could be set";
  for (const TestLocale& locale : testLocales()) {
    ASSERT_NE(setTestLocale(locale.name), nullptr) << locale.name;
    sweepAllBytes(locale.name);
  }
}

// Locales in which a high byte, or the zero byte, is whitespace show that each call reads the
// locale in force at that moment, that the byte indexes the table as unsigned (0xFF is where a
// signed char would go wrong), that the string's terminating zero byte is not taken for content,
// and that the library leaves the locale alone.
TEST_F(StringAlgorithmTest, FollowsLocaleInForceAtEachCall) {
  const std::vector<TestLocale> locales = testLocales();
  if (locales.empty()) {
    GTEST_SKIP() << "no locale of this C runtime makes a byte whitespace that \"C\" does not";
  }
  for (const TestLocale& locale : locales) {
    const char blank = static_cast<char>(locale.blank);
    const std::string padded = {blank, 'x', blank};

    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    expectTrims(padded, padded, padded, padded, "C");

    ASSERT_NE(setTestLocale(locale.name), nullptr) << locale.name;
    ASSERT_NE(std::isspace(locale.blank), 0) << locale.name;
    expectTrims(padded, {'x', blank}, {blank, 'x'}, "x", locale.name);
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), locale.name);

    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    expectTrims(padded, padded, padded, padded, "C again");
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  }
}

#if defined(_WIN32)
// A thread whose locale is its own (_configthreadlocale) decides for that thread with setlocale(),
// while the process locale, which the other threads follow, stays "C".
TEST_F(StringAlgorithmTest, FollowsTheThreadLocale) {
  const std::vector<TestLocale> locales = testLocales();
  if (locales.empty()) {
    GTEST_SKIP() << "no locale of this C runtime makes a byte whitespace that \"C\" does not";
  }
  const TestLocale& locale = locales.front();
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const char blank = static_cast<char>(locale.blank);
  const std::string padded = {blank, 'x', blank};
  int perThread = 0;
  std::string threadLocale;
  std::thread worker([&] {
    perThread = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    if (perThread == -1) {
      return;
    }
    const char* set = std::setlocale(LC_CTYPE, locale.name.c_str());
    threadLocale = set != nullptr ? set : "";
    expectTrims(padded, {'x', blank}, {blank, 'x'}, "x", "thread locale " + locale.name);
  });
  worker.join();
  if (perThread == -1) {
    GTEST_SKIP() << "_configthreadlocale(_ENABLE_PER_THREAD_LOCALE) returned -1 (MinGW-w64's "
                    "import library for msvcrt.dll answers it itself, and refuses): this run does "
                    "not show that trimming follows a thread's own locale on Windows. The "
                    "trim_reads_the_thread_locale_table check shows only that the DLL reads the "
                    "classification table through __pctype_func(), the runtime's function for "
                    "the calling thread's table";
  }
  EXPECT_EQ(threadLocale, locale.name);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  expectTrims(padded, padded, padded, padded, "the process locale");
}
#else
// A thread's uselocale() decides for that thread, while the process locale stays "C".
TEST_F(StringAlgorithmTest, FollowsTheThreadLocale) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  locale_t testLocale = nullptr;
  {
    const TestLocalePath path;
    const LeakCheckPause pause;  // glibc's newlocale keeps a copy of LOCPATH it never frees
    testLocale = newlocale(LC_CTYPE_MASK, FOUNDATION_TEST_LOCALE, nullptr);
  }
  ASSERT_NE(testLocale, nullptr) << FOUNDATION_TEST_LOCALE;
  const std::string padded = "\xA0x\xA0";
  const locale_t previous = uselocale(testLocale);
  expectTrims(padded, "x\xA0", "\xA0x", "x", "thread locale");
  uselocale(previous);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  expectTrims(padded, padded, padded, padded, "back to the process locale");
  freelocale(testLocale);
}

#endif

TEST_F(StringAlgorithmTest, InPlaceFormsKeepStorageAndNeverAllocate) {
  using InPlace = void (*)(std::string&) noexcept;
  const std::pair<const char*, InPlace> forms[] = {
      {"ltrim", sa::ltrim}, {"rtrim", sa::rtrim}, {"trim", static_cast<InPlace>(sa::trim)}};
  for (const auto& [name, form] : forms) {
    // The last input has long runs at both ends and more content than the inline moves take.
    for (const std::string& input :
         {" \t short \n"s, "   a line well past the small buffer   "s, std::string(1000, ' '),
          std::string(1000, ' ') + "x",
          std::string(300, ' ') + "a b\0c"s + std::string(200, 'x') + std::string(300, '\t')}) {
      std::string s = input;
      s.reserve(2 * input.size());
      const auto capacity = s.capacity();
      const char* data = s.data();
      const foundation_test::AllocationCount allocations;
      form(s);
      EXPECT_EQ(allocations.sinceStart(), 0) << name;
      const foundation_test::TrimmedByRule expected = foundation_test::trimByRule(input);
      EXPECT_EQ(s, form == sa::ltrim   ? expected.left
                   : form == sa::rtrim ? expected.right
                                       : expected.both)
          << name;
      EXPECT_EQ(s.capacity(), capacity) << name;
      EXPECT_EQ(s.data(), data) << name;
      EXPECT_EQ(s.c_str()[s.size()], '\0') << name;
    }
  }
}

// The copy allocates what one string of the result's bytes allocates: once for a long result,
// and for a short one nothing where std::string keeps short contents inline (once under the old
// copy-on-write ABI, which has no inline buffer).
long allocationsOfOneString(const std::string& bytes) {
  const foundation_test::AllocationCount allocations;
  const std::string copy(bytes.data(), bytes.size());
  return allocations.sinceStart();
}

// A result that does not fit inline gets the storage a copy of the whole argument gets; one that
// fits exactly, from an argument that does not, allocates nothing.
TEST_F(StringAlgorithmTest, CopyAllocatesOnlyItsResult) {
  const std::size_t inlineCapacity = std::string().capacity();
  const std::string fitsExactly(inlineCapacity, 'f');
  const std::string longContent = "a b\0c"s + std::string(250, 'x');
  for (const auto& [line, trimmed] :
       {std::pair<std::string, std::string>{"   a line well past the small buffer   ",
                                            "a line well past the small buffer"},
        std::pair<std::string, std::string>{" ab ", "ab"},
        std::pair<std::string, std::string>{"\t\t\t" + fitsExactly + "\n\n\n", fitsExactly},
        std::pair<std::string, std::string>{std::string(200, ' ') + longContent + "\r\n",
                                            longContent}}) {
    const long expected = allocationsOfOneString(trimmed);
    ASSERT_LE(expected, 1);
    const foundation_test::AllocationCount allocations;
    const std::string result = sa::trim(line);
    EXPECT_EQ(allocations.sinceStart(), expected) << line;
    EXPECT_EQ(result, trimmed);
    if (trimmed.size() > inlineCapacity) {
      EXPECT_EQ(result.capacity(), std::string(line.data(), line.size()).capacity()) << line;
    }
  }
}

// A trim that removes nothing leaves the string alone: no write, so a copy-on-write string (the
// old libstdc++ ABI) keeps sharing its buffer and nothing is allocated.
TEST_F(StringAlgorithmTest, TrimThatRemovesNothingLeavesTheStringAlone) {
  using InPlace = void (*)(std::string&) noexcept;
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const std::string original = "content, long enough to be stored outside the string";
  for (const InPlace form : {sa::ltrim, sa::rtrim, static_cast<InPlace>(sa::trim)}) {
    std::string shared = original;  // shares original's buffer under copy-on-write
    const char* before = std::as_const(shared).data();
    const foundation_test::AllocationCount allocations;
    form(shared);
    EXPECT_EQ(allocations.sinceStart(), 0);
    EXPECT_EQ(std::as_const(shared).data(), before);
    EXPECT_EQ(shared, original);
  }
}

// Content lengths on both sides of the small-string limit and well past a page, for every form,
// with blanks inside the content that must stay.
TEST_F(StringAlgorithmTest, ShortAndLongContentsKeepEveryByte) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  // Every length up to 300: the block scans change their steps at 8 and 16 bytes, the inline
  // moves at 8, 16, 32, 64 and 128 (past which the C library's memmove takes over), and the
  // copying trim copies its whole argument up to 256 bytes. Then past a page.
  std::vector<std::size_t> lengths;
  for (std::size_t length = 1; length <= 300; ++length) {
    lengths.push_back(length);
  }
  for (const std::size_t length : {std::size_t{4095}, std::size_t{4097}, std::size_t{64} << 10}) {
    lengths.push_back(length);
  }
  for (const std::size_t length : lengths) {
    // Varied letters with inner blanks, and one letter repeated (which a scan that compares
    // whole blocks with a repeated blank must not take for a run).
    std::string varied(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
      if (i == 0 || i + 1 == length || i % 7 != 3) {
        varied[i] = static_cast<char>('a' + i % 26);
      }
    }
    for (const std::string& content : {varied, std::string(length, '\xC6')}) {
      for (const std::size_t pad :
           {std::size_t{0}, std::size_t{3}, std::size_t{7}, std::size_t{8}, std::size_t{9},
            std::size_t{16}, std::size_t{17}, std::size_t{5000}}) {
        const std::string head(pad, '\t');
        const std::string tail(pad, '\n');
        const std::string label =
            "content " + std::to_string(length) + ", padding " + std::to_string(pad);
        expectTrims(head + content + tail, content + tail, head + content, content, label);
      }
    }
  }
}

TEST_F(StringAlgorithmTest, FailedCopyThrowsAndLeavesArgument) {
  const std::string argument = "   a line well past the small buffer   ";
  const std::string before = argument;
  {
    const foundation_test::FailingAllocations failing;
    EXPECT_THROW(static_cast<void>(sa::trim(argument)), std::bad_alloc);
  }
  EXPECT_EQ(argument, before);
}

// Very long runs, at least 64 MiB of whitespace in all, trim inside their own storage.
TEST_F(StringAlgorithmTest, HugeWhitespaceRunsTrimInPlaceWithoutAllocating) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const std::size_t run = std::size_t{32} << 20;
  std::string s = std::string(run, ' ') + "content" + std::string(run, '\n');
  std::string blanks(2 * run, '\t');
  const char* data = s.data();
  const auto capacity = s.capacity();
  const foundation_test::AllocationCount allocations;
  sa::trim(s);
  EXPECT_EQ(allocations.sinceStart(), 0);
  EXPECT_EQ(s, "content");
  EXPECT_EQ(s.data(), data);
  EXPECT_EQ(s.capacity(), capacity);

  sa::ltrim(blanks);
  EXPECT_TRUE(blanks.empty());
  blanks.assign(2 * run, '\r');
  sa::rtrim(blanks);
  EXPECT_TRUE(blanks.empty());
  EXPECT_EQ(allocations.sinceStart(), 0);
}

// Content made of every byte value, zero bytes at both of its ends, keeps every byte.
TEST_F(StringAlgorithmTest, ZeroAndHighBytesAreKeptAsContent) {
  if (!setUtf8Locale()) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  }
  std::string content(1, '\0');
  for (int value = 0; value < 256; ++value) {
    content += static_cast<char>(value);
  }
  content += '\0';
  const std::string padded = " \t\n" + content + "\v\f\r ";
  expectTrims(padded, content + "\v\f\r ", " \t\n" + content, content, "every byte");
}

// Checks all four entries on `input` against the plain rule.
void expectTrimsByRule(const std::string& input, const std::string& label) {
  const foundation_test::TrimmedByRule expected = foundation_test::trimByRule(input);
  expectTrims(input, expected.left, expected.right, expected.both, label);
}

// Long runs that mix the blanks, with one byte of every value put at each of sixteen places in
// them, front and back: the block scans must agree with the plain rule about every byte in every
// position of a block, in every kind of locale (the six ASCII blanks all whitespace or not, the
// zero byte whitespace or not, high bytes whitespace or not).
TEST_F(StringAlgorithmTest, EveryByteInsideLongMixedRuns) {
  std::string run;
  while (run.size() < 48) {
    run += " \t\n\f\r";  // no vertical tab, which one test locale counts as content
  }
  auto sweep = [&run](const std::string& locale) {
    for (int value = 0; value < 256; ++value) {
      for (std::size_t place = 16; place < 32; ++place) {
        std::string head = run;
        std::string tail = run;
        head[place] = static_cast<char>(value);
        tail[tail.size() - 1 - place] = static_cast<char>(value);
        expectTrimsByRule(head + "x" + tail, locale + ", byte " + std::to_string(value) + " at " +
                                                 std::to_string(place));
      }
    }
  };
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  sweep("C");
  if (setUtf8Locale()) {
    sweep("C.UTF-8");
  }
  for (const TestLocale& locale : testLocales()) {
    ASSERT_NE(setTestLocale(locale.name), nullptr) << locale.name;
    sweep(locale.name);
  }
}

// Keeps the optimiser from moving work on `object` out of the timed region or dropping it:
// after this, the object may have been read and changed.
template <typename T>
void opaque(T& object) {
  asm volatile("" : : "r"(&object) : "memory");
}

// Linear time: trimming a multi-megabyte run of whitespace costs about what copying the string
// and one plain pass over it cost. A quadratic trim (one erase per byte) would be thousands of
// times slower. Both sides copy the input and pass through an opaque barrier, so that no
// optimiser, with link-time optimisation or not, can hoist one side out of the loop.
TEST_F(StringAlgorithmTest, LongWhitespaceRunsTrimInLinearTime) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const std::size_t run = std::size_t{8} << 20;
  const std::string input = std::string(run, ' ') + "x" + std::string(run, '\t');
  using Clock = std::chrono::steady_clock;
  auto best = [](auto&& work) {
    auto fastest = Clock::duration::max();
    for (int round = 0; round < 5; ++round) {
      const auto start = Clock::now();
      work();
      fastest = std::min(fastest, Clock::now() - start);
    }
    return fastest;
  };
  std::string s;
  std::size_t blanks = 0;
  const auto copyAndPass = best([&] {
    s = input;
    opaque(s);
    blanks = static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
      return std::isspace(static_cast<unsigned char>(c)) != 0;
    }));
    opaque(blanks);
  });
  ASSERT_EQ(blanks, 2 * run);
  const auto copyAndTrim = best([&] {
    s = input;
    opaque(s);
    sa::trim(s);
    opaque(s);
  });
  EXPECT_EQ(s, "x");
  EXPECT_LT(copyAndTrim, 10 * copyAndPass)
      << "copy and trim took " << std::chrono::duration<double>(copyAndTrim).count()
      << " s, copy and one pass " << std::chrono::duration<double>(copyAndPass).count() << " s";
}

}  // namespace
