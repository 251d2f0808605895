#include <foundation/float_compare.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/allocation_counter.h"
#include "support/comparison_rule.h"

namespace {

using ulx::foundation::isEqual;
using ulx::foundation::isZero;

using foundation_test::toleranceFromBits;

template <typename Real>
Real tolerance() {
  return static_cast<Real>(toleranceFromBits());
}

template <typename Real>
class ComparisonTest : public ::testing::Test {};

struct RealTypeNames {
  template <typename Real>
  static std::string GetName(int /*index*/) {
    if (std::is_same_v<Real, float>) return "float";
    if (std::is_same_v<Real, double>) return "double";
    return "long_double";
  }
};

using RealTypes = ::testing::Types<float, double, long double>;
TYPED_TEST_SUITE(ComparisonTest, RealTypes, RealTypeNames);

TYPED_TEST(ComparisonTest, DifferenceEqualToToleranceIsNotEqual) {
  using Real = TypeParam;
  const Real tol = tolerance<Real>();
  const Real below = std::nextafter(tol, Real(0));
  EXPECT_FALSE(isEqual(Real(0), tol));
  EXPECT_FALSE(isEqual(tol, Real(0)));
  EXPECT_FALSE(isEqual(Real(0), -tol));
  EXPECT_TRUE(isEqual(Real(0), below));
  EXPECT_TRUE(isEqual(-below, Real(0)));
}

// The difference is rounded to the argument type before it is compared: the tolerance less a
// quarter of its own spacing is below the tolerance, but rounds to the tolerance itself in each
// IEEE type, so the answer is false. Computed in a wider type it would be true.
TYPED_TEST(ComparisonTest, DifferenceIsRoundedInTheArgumentType) {
  using Real = TypeParam;
  const Real tol = tolerance<Real>();
  const Real quarterSpacing = (std::nextafter(tol, Real(1)) - tol) / 4;
  const Real roundedDifference = tol - quarterSpacing;
  // IBM double-double (106 digits) holds tol - quarterSpacing exactly; there the answer is true.
  // Its numeric_limits claim is_iec559 too, so the format is told by its digits.
  const bool below = roundedDifference < tol;
  if (std::numeric_limits<Real>::digits != 106) {
    ASSERT_FALSE(below);
  }
  EXPECT_EQ(isEqual(tol, quarterSpacing), below);
  EXPECT_EQ(isEqual(quarterSpacing, tol), below);
  EXPECT_EQ(isEqual(-quarterSpacing, -tol), below);
  // Three quarters away the difference rounds down to the value below the tolerance.
  EXPECT_TRUE(isEqual(tol, 3 * quarterSpacing));
}

TYPED_TEST(ComparisonTest, EveryFiniteValueEqualsItself) {
  using Real = TypeParam;
  using Limits = std::numeric_limits<Real>;
  for (const Real x :
       {Real(0), -Real(0), Real(1), Real(-1), Real(1e-20), Real(123.456), Limits::min(),
        Limits::denorm_min(), Limits::epsilon(), Limits::max(), Limits::lowest()}) {
    EXPECT_TRUE(isEqual(x, x)) << x;
  }
  EXPECT_TRUE(isEqual(Real(0), -Real(0)));
  EXPECT_TRUE(isZero(-Real(0)));
  EXPECT_TRUE(isZero(Real(0)));
}

TYPED_TEST(ComparisonTest, SpecialValuesAreNeverEqual) {
  using Real = TypeParam;
  using Limits = std::numeric_limits<Real>;
  const Real nan = Limits::quiet_NaN();
  const Real inf = Limits::infinity();
  const struct {
    Real a;
    Real b;
  } cases[] = {
      {nan, Real(0)},
      {Real(0), nan},
      {nan, nan},
      {nan, inf},
      {inf, inf},
      {-inf, -inf},
      {inf, -inf},
      {inf, Limits::max()},
      {Limits::max(), -Limits::max()},
      {Limits::lowest(), Limits::max()},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(isEqual(c.a, c.b)) << c.a << " vs " << c.b;
  }
  for (const Real x : {nan, -nan, inf, -inf}) {
    EXPECT_FALSE(isZero(x)) << x;
  }
}

// Once both magnitudes reach the point where neighbouring values are further apart than the
// tolerance (spacing 2^-43), isEqual is exact equality; just below it, neighbours still compare
// equal. For float that point is 2^-20, for double 512.
TYPED_TEST(ComparisonTest, BecomesExactWhereSpacingExceedsTolerance) {
  using Real = TypeParam;
  const Real threshold = std::ldexp(Real(1), std::numeric_limits<Real>::digits - 44);
  const Real infinity = std::numeric_limits<Real>::infinity();
  ASSERT_GT(std::nextafter(threshold, infinity) - threshold, tolerance<Real>());
  EXPECT_FALSE(isEqual(threshold, std::nextafter(threshold, infinity)));
  EXPECT_FALSE(isEqual(-threshold, -std::nextafter(threshold, infinity)));
  const Real below = std::nextafter(threshold, Real(0));
  EXPECT_TRUE(isEqual(below, std::nextafter(below, Real(0))));
}

// isZero(x) is isEqual(x + 1, 1): true while x + 1 rounds to within the tolerance of 1. Above 1
// the values are epsilon apart, below 1 epsilon / 2. A tie at the window's edge rounds to the
// even neighbour, so the edge x itself belongs to the window exactly when its step count is even.
template <typename Real>
struct ZeroWindow {
  Real step;      // spacing of Real on this side of 1
  Real maxSteps;  // most steps from 1 that still compare equal to 1
};

template <typename Real>
ZeroWindow<Real> windowSide(Real step) {
  Real steps = std::floor(tolerance<Real>() / step);
  if (steps * step >= tolerance<Real>()) {
    steps -= 1;
  }
  return {step, steps};
}

template <typename Real>
void expectWindowEdge(const ZeroWindow<Real>& side, Real direction) {
  const Real edge =
      direction * (side.maxSteps + Real(0.5)) * side.step;  // halfway to the first step out
  const bool tieStaysIn = std::fmod(side.maxSteps, Real(2)) == 0;
  const Real outward = direction * std::numeric_limits<Real>::infinity();
  EXPECT_TRUE(isZero(direction * side.maxSteps * side.step));
  EXPECT_EQ(isZero(edge), tieStaysIn) << edge;
  EXPECT_FALSE(isZero(std::nextafter(edge, outward))) << edge;
  EXPECT_TRUE(isZero(std::nextafter(edge, Real(0)))) << edge;
  EXPECT_FALSE(isZero(direction * (side.maxSteps + 1) * side.step));
}

TYPED_TEST(ComparisonTest, ZeroWindowFollowsSpacingAroundOne) {
  using Real = TypeParam;
  const Real tol = tolerance<Real>();
  // Where 1 + x holds x exactly at the tolerance's scale (binary128, and IBM double-double, which
  // holds 1 plus any double), the rule comes down to |x| < tolerance.
  const Real doubleBelowTol = static_cast<Real>(std::nextafter(static_cast<double>(tol), 0.0));
  if ((Real(1) + tol) - Real(1) == tol && (Real(1) + doubleBelowTol) - Real(1) == doubleBelowTol) {
    for (const Real direction : {Real(1), Real(-1)}) {
      EXPECT_FALSE(isZero(direction * tol));
      EXPECT_TRUE(isZero(direction * doubleBelowTol));
    }
    return;
  }
  const Real epsilon = std::numeric_limits<Real>::epsilon();
  const ZeroWindow<Real> above = windowSide(epsilon);
  const ZeroWindow<Real> below = windowSide(epsilon / 2);
  expectWindowEdge(above, Real(1));
  expectWindowEdge(below, Real(-1));
}

// The step counts that float_compare.h documents for each format with evenly spaced values
// around 1, checked against the library: n steps from 1 are in the window, n + 1 are not.
TYPED_TEST(ComparisonTest, WindowStepCountsAreTheDocumentedOnes) {
  using Real = TypeParam;
  const int digits = std::numeric_limits<Real>::digits;
  struct Documented {
    int digits;
    Real stepsAbove;
    Real stepsBelow;
  };
  const Documented documented[] = {
      {24, 0, 0},             // float
      {53, 450, 900},         // double
      {64, 922337, 1844674},  // x87 extended
      {113, std::ldexp(Real(0x1C25C26), 44) - 1,
       std::ldexp(Real(0x1C25C26), 45) - 1},  // IEEE binary128
  };
  const Documented* row = nullptr;
  for (const Documented& d : documented) {
    if (d.digits == digits) {
      row = &d;
    }
  }
  if (digits == 106) {  // IBM double-double: 1 + x holds x, so the test is |x| < tolerance
    EXPECT_TRUE(isZero(Real(9.99e-14L)));
    EXPECT_TRUE(isZero(-Real(9.99e-14L)));
    EXPECT_FALSE(isZero(Real(1e-13L)));
    EXPECT_FALSE(isZero(-Real(1e-13L)));
    return;
  }
  ASSERT_NE(row, nullptr) << "no documented window for a " << digits << "-digit long double";
  const Real above = std::numeric_limits<Real>::epsilon();
  const Real below = above / 2;
  EXPECT_TRUE(isZero(row->stepsAbove * above));
  EXPECT_FALSE(isZero((row->stepsAbove + 1) * above));
  EXPECT_TRUE(isZero(-row->stepsBelow * below));
  EXPECT_FALSE(isZero(-(row->stepsBelow + 1) * below));
}

TEST(ComparisonConstants, ToleranceIsWidenedFloatNotNearestDouble) {
  // The double overload's boundary is the double with bits 0x3D3C25C260000000: that difference
  // is not below the tolerance, the next double down is.
  const std::uint64_t bits = 0x3D3C25C260000000ULL;
  double widened = 0;
  std::memcpy(&widened, &bits, sizeof widened);
  EXPECT_EQ(widened, 9.99999982451670044e-14);
  EXPECT_FALSE(isEqual(0.0, widened));
  EXPECT_FALSE(isEqual(widened, 0.0));
  EXPECT_TRUE(isEqual(0.0, std::nextafter(widened, 0.0)));
  EXPECT_FALSE(isEqual(0.0L, static_cast<long double>(widened)));
  EXPECT_TRUE(isEqual(0.0L, std::nextafter(static_cast<long double>(widened), 0.0L)));

  EXPECT_FALSE(isEqual(0.0, 1e-13));  // the double nearest 1e-13 lies above the widened tolerance
  EXPECT_FALSE(isEqual(0.0, 9.9999999e-14));
  EXPECT_TRUE(isEqual(0.0, 9.99e-14));
  EXPECT_FALSE(isEqual(0.0L, 1e-13L));
  EXPECT_TRUE(isEqual(0.0L, 9.99e-14L));
  EXPECT_FALSE(isEqual(0.0F, 1e-13F));  // in float, 1e-13 is the tolerance itself
}

struct FloatCase {
  float x;
  bool zero;
};

TEST(ComparisonFloat, FixedValues) {
  EXPECT_TRUE(isEqual(0.0F, 1e-14F));
  EXPECT_FALSE(isEqual(1.0F, 1.0F + 0x1p-23F));
  EXPECT_TRUE(isEqual(1.0F, 1.0F));

  const float halfStepBelow = -0x1p-25F;
  const FloatCase cases[] = {
      {1e-8F, true},
      {-2.9e-8F, true},
      {0x1p-24F, true},
      {halfStepBelow, true},
      {6e-8F, false},
      {-3e-8F, false},
      {1e-7F, false},
      {-0x1p-24F, false},
      {std::nextafter(0x1p-24F, 1.0F), false},
      {std::nextafter(halfStepBelow, -1.0F), false},
      {std::numeric_limits<float>::denorm_min(), true},
      {1e-13F, true},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(isZero(c.x), c.zero) << c.x;
  }
}

struct DoubleCase {
  double x;
  bool zero;
};

TEST(ComparisonDouble, FixedValues) {
  const double up = std::numeric_limits<double>::epsilon();  // 2^-52
  const double down = up / 2;                                // 2^-53
  const DoubleCase cases[] = {
      {5e-14, true},
      {-5e-14, true},
      {1e-13, true},
      {-1e-13, false},
      {2e-13, false},
      {450 * up, true},
      {450.5 * up, true},
      {451 * up, false},
      {-900 * down, true},
      {-900.5 * down, true},
      {-901 * down, false},
      {9.99e-14, true},
      {std::nextafter(450.5 * up, 1.0), false},
      {std::nextafter(-900.5 * down, -1.0), false},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(isZero(c.x), c.zero) << c.x;
  }
}

TEST(ComparisonAllocation, NoEntryAllocates) {
  const struct {
    const char* call;
    bool (*evaluate)();
    bool expected;
  } calls[] = {
      {"isEqual(1.0F, 2.0F)", [] { return isEqual(1.0F, 2.0F); }, false},
      {"isEqual(1.0, 1.0)", [] { return isEqual(1.0, 1.0); }, true},
      {"isEqual(1.0L, NaN)",
       [] { return isEqual(1.0L, std::numeric_limits<long double>::quiet_NaN()); }, false},
      {"isZero(1e-9F)", [] { return isZero(1e-9F); }, true},
      {"isZero(1e-14)", [] { return isZero(1e-14); }, true},
      {"isZero(NaN L)", [] { return isZero(std::numeric_limits<long double>::quiet_NaN()); },
       false},
  };
  for (const auto& c : calls) {
    const foundation_test::AllocationCount allocations;
    const bool result = c.evaluate();
    EXPECT_EQ(allocations.sinceStart(), 0) << c.call << " allocated";
    EXPECT_EQ(result, c.expected) << c.call;
  }
}

TEST(ComparisonThreads, ConcurrentCallsAgreeWithOneThread) {
  std::vector<double> inputs;
  for (int i = -2000; i <= 2000; ++i) {
    inputs.push_back(i * 1.25e-16);
  }
  auto evaluate = [&inputs](std::vector<char>& out) {
    out.clear();
    for (const double x : inputs) {
      out.push_back(static_cast<char>(isZero(x)));
      out.push_back(static_cast<char>(isZero(static_cast<float>(x))));
      out.push_back(static_cast<char>(isZero(static_cast<long double>(x))));
      out.push_back(static_cast<char>(isEqual(x, -x)));
    }
  };
  std::vector<char> expected;
  evaluate(expected);
  std::vector<char> first;
  std::vector<char> second;
  std::thread a([&] {
    for (int round = 0; round < 50; ++round) evaluate(first);
  });
  std::thread b([&] {
    for (int round = 0; round < 50; ++round) evaluate(second);
  });
  a.join();
  b.join();
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
}

}  // namespace
