// Every one of the 2^32 float bit patterns against the rule, spread over the machine's cores:
// isZero(x), and isEqual(x, c) for a few fixed c. Prints the number of patterns checked and of
// mismatches; any mismatch fails.
//
// FOUNDATION_SWEEP_STRIDE=k checks an evenly spread subset instead, for slow (emulated) targets:
// every k-th pattern, and the patterns around every edge of the rule (zero, the isZero window's
// ends, the tolerance, the exact-equality threshold, the largest values, infinities, NaNs).
#include <foundation/float_compare.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "support/comparison_rule.h"

namespace {

using foundation_test::equalByRule;
using foundation_test::zeroByRule;

std::uint32_t bitsOf(float x) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// The patterns within a few steps of each edge of the rule, for both signs.
std::vector<std::uint32_t> edgePatterns() {
  const float tol = foundation_test::toleranceFromBits();
  const float edges[] = {0.0F,
                         0x1p-25F,
                         0x1p-24F,
                         tol,
                         0x1p-20F,
                         1.0F,
                         2.0F,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::infinity()};
  std::vector<std::uint32_t> patterns;
  for (const float edge : edges) {
    for (const float sign : {1.0F, -1.0F}) {
      const std::uint32_t centre = bitsOf(sign * edge);
      for (std::uint32_t offset = 0; offset <= 8; ++offset) {
        patterns.push_back(centre + offset);
        patterns.push_back(centre - offset);
      }
    }
  }
  for (const std::uint32_t nan : {0x7FC00000U, 0x7F800001U, 0xFFC00000U, 0xFFFFFFFFU}) {
    patterns.push_back(nan);
  }
  return patterns;
}

bool mismatchAt(std::uint32_t pattern, const float (&others)[4]) {
  float x = 0;
  std::memcpy(&x, &pattern, sizeof x);
  bool wrong = ulx::foundation::isZero(x) != zeroByRule(x);
  for (const float other : others) {
    wrong |= ulx::foundation::isEqual(x, other) != equalByRule(x, other);
  }
  return wrong;
}

std::uint64_t strideFromEnvironment() {
  const char* text = std::getenv("FOUNDATION_SWEEP_STRIDE");
  const std::uint64_t stride = text != nullptr ? std::strtoull(text, nullptr, 10) : 1;
  return stride == 0 ? 1 : stride;
}

TEST(ComparisonExhaustive, EveryFloatBitPattern) {
  const float tol = foundation_test::toleranceFromBits();
  const float others[] = {0.0F, 1.0F, -0x1p-20F, tol};
  const std::uint64_t stride = strideFromEnvironment();
  const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
  constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint64_t> firstMismatch{kPatterns};
  auto record = [&](std::uint64_t bits) {
    ++mismatches;
    std::uint64_t expected = kPatterns;
    firstMismatch.compare_exchange_strong(expected, bits);
  };
  std::vector<std::thread> threads;
  for (unsigned worker = 0; worker < workers; ++worker) {
    threads.emplace_back([&, worker] {
      std::uint64_t local = 0;
      for (std::uint64_t bits = worker * stride; bits < kPatterns; bits += workers * stride) {
        if (mismatchAt(static_cast<std::uint32_t>(bits), others)) {
          record(bits);
        }
        ++local;
      }
      checked += local;
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  const std::vector<std::uint32_t> edges = edgePatterns();
  if (stride > 1) {
    for (const std::uint32_t pattern : edges) {
      if (mismatchAt(pattern, others)) {
        record(pattern);
      }
    }
    checked += edges.size();
  }
  std::printf("checked %llu float bit patterns on %u threads%s: %llu mismatches\n",
              static_cast<unsigned long long>(checked.load()), workers,
              stride > 1 ? (" (1 in every " + std::to_string(stride) + ", and " +
                            std::to_string(edges.size()) + " around the rule's edges)")
                               .c_str()
                         : "",
              static_cast<unsigned long long>(mismatches.load()));
  EXPECT_EQ(mismatches.load(), 0U)
      << "first mismatch at bits 0x" << std::hex << firstMismatch.load();
  if (stride == 1) {
    EXPECT_EQ(checked.load(), kPatterns);
  }
}

}  // namespace
