// The comparison rule written out step by step, for the tests and the fuzzer to check the library
// against: the tolerance rebuilt from its documented bit pattern, each step a separate operation
// in the argument type.
#ifndef FOUNDATION_TESTS_COMPARISON_RULE_H
#define FOUNDATION_TESTS_COMPARISON_RULE_H

#include <cmath>
#include <cstdint>
#include <cstring>

namespace foundation_test {

// The float with bits 0x29E12E13, the float nearest 1e-13.
inline float toleranceFromBits() {
  const std::uint32_t bits = 0x29E12E13U;
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// |a - b| < tolerance, the difference rounded to Real; volatile keeps the compiler from folding
// or widening the steps.
template <typename Real>
bool equalByRule(Real a, Real b) {
  volatile Real difference = a - b;
  const Real magnitude = std::fabs(static_cast<Real>(difference));
  return magnitude < static_cast<Real>(toleranceFromBits());
}

// equalByRule(x + 1, 1), the sum rounded to Real.
template <typename Real>
bool zeroByRule(Real x) {
  volatile Real sum = x + Real(1);
  return equalByRule(static_cast<Real>(sum), Real(1));
}

}  // namespace foundation_test

#endif  // FOUNDATION_TESTS_COMPARISON_RULE_H
