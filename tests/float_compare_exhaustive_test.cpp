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

namespace {

// The float with bits 0x29E12E13, the float nearest 1e-13.
float tolerance() {
  const std::uint32_t bits = 0x29E12E13U;
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The rule, step by step in float: the difference rounded to float, its magnitude, strictly
// below the tolerance. volatile keeps every step a float operation the compiler cannot fold.
bool equalByRule(float a, float b, float tol) {
  volatile float difference = a - b;
  const float magnitude = std::fabs(difference);
  return magnitude < tol;
}

bool zeroByRule(float x, float tol) {
  volatile float sum = x + 1.0F;
  return equalByRule(sum, 1.0F, tol);
}

TEST(ComparisonExhaustive, EveryFloatBitPattern) {
  const float tol = tolerance();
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
        bool wrong = ulx::foundation::isZero(x) != zeroByRule(x, tol);
        for (const float other : others) {
          wrong |= ulx::foundation::isEqual(x, other) != equalByRule(x, other, tol);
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
