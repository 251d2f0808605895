// libFuzzer target for the six comparison entries: the input is read as bit patterns of two
// floats, two doubles and two long doubles (x87 extended: 10 bytes each), zero-padded when short,
// and every entry is checked against the rule computed step by step in the type's own arithmetic.
#include <foundation/float_compare.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "support/comparison_rule.h"

namespace {

constexpr std::size_t kLongDoubleBytes =
    std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);

using foundation_test::equalByRule;
using foundation_test::zeroByRule;

template <typename Real>
void check(Real a, Real b, const char* type) {
  const bool ok = ulx::foundation::isEqual(a, b) == equalByRule(a, b) &&
                  ulx::foundation::isEqual(b, a) == equalByRule(b, a) &&
                  ulx::foundation::isZero(a) == zeroByRule(a) &&
                  ulx::foundation::isZero(b) == zeroByRule(b);
  if (!ok) {
    std::fprintf(stderr, "comparison mismatch in %s: %La vs %La\n", type,
                 static_cast<long double>(a), static_cast<long double>(b));
    std::abort();
  }
}

// Reads `width` bytes (zero beyond the input) into a value of type Real.
template <typename Real>
Real read(const std::uint8_t*& cursor, const std::uint8_t* end, std::size_t width) {
  unsigned char bytes[sizeof(Real)] = {};
  for (std::size_t i = 0; i < width && cursor != end; ++i) {
    bytes[i] = *cursor++;
  }
  Real value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* cursor = data;
  const std::uint8_t* end = data + size;
  const auto f1 = read<float>(cursor, end, sizeof(float));
  const auto f2 = read<float>(cursor, end, sizeof(float));
  const auto d1 = read<double>(cursor, end, sizeof(double));
  const auto d2 = read<double>(cursor, end, sizeof(double));
  const auto l1 = read<long double>(cursor, end, kLongDoubleBytes);
  const auto l2 = read<long double>(cursor, end, kLongDoubleBytes);
  check(f1, f2, "float");
  check(d1, d2, "double");
  check(l1, l2, "long double");
  // The same bits reread across types, so that each type also sees the others' patterns.
  check(static_cast<double>(f1), static_cast<double>(f2), "double from float");
  check(static_cast<long double>(d1), static_cast<long double>(d2), "long double from double");
  return 0;
}
