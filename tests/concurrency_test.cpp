// Several threads call the comparisons and the copying trim on their own arguments, and the
// in-place trims on their own strings, for a fixed number of rounds; every result must equal the
// single-threaded one. Run under ThreadSanitizer by the tsan preset.
#include <foundation/float_compare.h>
#include <foundation/string_algorithm.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace uf = ulx::foundation;
namespace sa = ulx::foundation::string_algorithm;

const std::vector<std::string>& lines() {
  static const std::vector<std::string> inputs = {
      "",     " ",     "  key = value \r\n",
      "\tx",  "y\n",   std::string(100, ' ') + "z" + std::string(50, '\t'),
      " \0 ", "a b c", "\xC2\xA0 nbsp \xC2\xA0"};
  return inputs;
}

// One round of every family call this test covers, folded into a printable record.
std::string oneRound(int seed) {
  std::string record;
  for (int i = 0; i < 200; ++i) {
    const double x = (seed + i - 100) * 1e-15;
    record += uf::isZero(x) ? '1' : '0';
    record += uf::isZero(static_cast<float>(x)) ? '1' : '0';
    record += uf::isZero(static_cast<long double>(x)) ? '1' : '0';
    record += uf::isEqual(x, 2 * x) ? '1' : '0';
    record += uf::isEqual(static_cast<float>(x), 0.0F) ? '1' : '0';
    record += uf::isEqual(static_cast<long double>(x), 1e-13L) ? '1' : '0';
  }
  for (const std::string& line : lines()) {
    record += '|' + sa::trim(std::as_const(line));
    std::string left = line;
    sa::ltrim(left);
    std::string right = line;
    sa::rtrim(right);
    std::string both = line;
    sa::trim(both);
    record += '|' + left + '|' + right + '|' + both;
  }
  return record;
}

TEST(Concurrency, ThreadsOnTheirOwnArgumentsAgreeWithOneThread) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  std::vector<std::string> expected;
  for (int t = 0; t < kThreads; ++t) {
    expected.push_back(oneRound(t));
  }
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &expected, &mismatches] {
      for (int round = 0; round < kRounds; ++round) {
        if (oneRound(t) != expected[static_cast<std::size_t>(t)]) {
          ++mismatches[static_cast<std::size_t>(t)];
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
  }
}

}  // namespace
