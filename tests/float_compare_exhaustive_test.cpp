// Every one of the 2^32 float bit patterns against the rule, spread over the machine's cores:
// isZero(x), and isEqual(x, c) for a few fixed c. Prints the number of patterns checked and of
// mismatches; any mismatch fails.
#include <foundation/float_compare.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "support/comparison_rule.h"

namespace {

using foundation_test::equalByRule;
using foundation_test::zeroByRule;

TEST(ComparisonExhaustive, EveryFloatBitPattern) {
  const float tol = foundation_test::toleranceFromBits();
  const float others[] = {0.0F, 1.0F, -0x1p-20F, tol};
  const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
  constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint64_t> firstMismatch{kPatterns};
  std::vector<std::thread> threads;
  for (unsigned worker = 0; worker < workers; ++worker) {
    threads.emplace_back([&, worker] {
      std::uint64_t local = 0;
      for (std::uint64_t bits = worker; bits < kPatterns; bits += workers) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float x = 0;
        std::memcpy(&x, &pattern, sizeof x);
        bool wrong = ulx::foundation::isZero(x) != zeroByRule(x);
        for (const float other : others) {
          wrong |= ulx::foundation::isEqual(x, other) != equalByRule(x, other);
        }
        if (wrong) {
          ++local;
          std::uint64_t expected = kPatterns;
          firstMismatch.compare_exchange_strong(expected, bits);
        }
      }
      mismatches += local;
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::printf("checked %llu float bit patterns on %u threads: %llu mismatches\n",
              static_cast<unsigned long long>(kPatterns), workers,
              static_cast<unsigned long long>(mismatches.load()));
  EXPECT_EQ(mismatches.load(), 0U)
      << "first mismatch at bits 0x" << std::hex << firstMismatch.load();
}

}  // namespace
