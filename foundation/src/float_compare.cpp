#include <foundation/float_compare.h>

#include <cfloat>
#include <cmath>

// Every step must be rounded to the overload's own type: the isZero windows are defined by that
// rounding, and fast-math would fold (x + 1) - 1 into x or drop the NaN checks. The build compiles
// this file with precise floating-point options after the builder's own flags; Clang also gets the
// precise semantics from the pragmas below, since some of its fast-math subsets (for instance
// -ffast-math -fno-finite-math-only) define none of the macros tested here. A compiler that still
// sees fast-math refuses the file rather than build a library with wrong answers.
#if defined(__clang__)
#pragma float_control(precise, on)
#pragma clang fp contract(off)
#endif
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    defined(__ASSOCIATIVE_MATH__)
#error \
    "foundation's float_compare must not be built with -ffast-math or its parts (-ffinite-math-only, -fassociative-math)"
#endif
#if FLT_EVAL_METHOD != 0
#error \
    "foundation's float_compare needs FLT_EVAL_METHOD == 0: every step rounded to its own type, no excess precision (on 32-bit x86 build with -msse2 -mfpmath=sse, not x87 math)"
#endif

namespace ulx::foundation {
namespace {

// The float nearest to 1e-13. The wider overloads convert this exact value, which is why it is a
// float and not a double literal.
constexpr float kTolerance = 1e-13f;
static_assert(kTolerance == 0x1.c25c26p-44f,
              "the tolerance must be the float with bits 0x29E12E13");

template <typename Real>
bool differenceBelowTolerance(Real a, Real b) noexcept {
  const Real difference = a - b;
  // Written as "<" so that a NaN difference, which is unordered, gives false.
  return std::fabs(difference) < static_cast<Real>(kTolerance);
}

}  // namespace

bool isEqual(float a, float b) noexcept { return differenceBelowTolerance(a, b); }
bool isEqual(double a, double b) noexcept { return differenceBelowTolerance(a, b); }
bool isEqual(long double a, long double b) noexcept { return differenceBelowTolerance(a, b); }

bool isZero(float x) noexcept { return isEqual(x + 1.0F, 1.0F); }
bool isZero(double x) noexcept { return isEqual(x + 1.0, 1.0); }
bool isZero(long double x) noexcept { return isEqual(x + 1.0L, 1.0L); }

}  // namespace ulx::foundation
