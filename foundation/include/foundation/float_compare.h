/// @file
/// Absolute-tolerance comparison of floating-point values.
///
/// @code
/// #include <foundation/float_compare.h>
///
/// if (ulx::foundation::isZero(balance)) { close(account); }
/// if (ulx::foundation::isEqual(measured, expected)) { accept(); }
/// @endcode
///
/// One fixed tolerance serves every overload: the float nearest to 1e-13 (bits 0x29E12E13,
/// 9.9999998245167e-14). The double and long double overloads widen that exact float value
/// (as a double, bits 0x3D3C25C260000000) instead of using their own nearest 1e-13, so in double
/// isEqual(0.0, 1e-13) is false while isEqual(0.0, 9.99e-14) is true.
///
/// There is one overload per type and no template: mixing float and double arguments is ambiguous
/// and does not compile, rather than silently comparing in a type the caller did not choose.
///
/// The functions are pure, never allocate, never throw and are safe from any number of threads.
#ifndef FOUNDATION_FLOAT_COMPARE_H
#define FOUNDATION_FLOAT_COMPARE_H

#include <foundation/export.h>

namespace ulx::foundation {

/// True when |a - b|, computed and rounded in the argument type, is strictly below the tolerance.
/// A NaN operand, equal infinities (their difference is NaN) and a difference that overflows to
/// infinity all give false; isEqual(0.0, -0.0) is true. Once both magnitudes reach 2^-20 (float)
/// or 512 (double) neighbouring values are further apart than the tolerance, and the test becomes
/// exact equality.
/// @{
FOUNDATION_EXPORT bool isEqual(float a, float b) noexcept;
FOUNDATION_EXPORT bool isEqual(double a, double b) noexcept;
FOUNDATION_EXPORT bool isEqual(long double a, long double b) noexcept;
/// @}

/// isEqual(x + 1, 1), with x + 1 rounded in the argument type. This is not |x| < tolerance: the
/// window depends on the spacing of the type around 1 and is not symmetric.
///   float:  true exactly when x + 1 rounds to 1, the closed interval [-2^-25, +2^-24]
///           (about -2.98e-8 to +5.96e-8); -2^-24 is already false.
///   double: true up to 450 steps of 2^-52 above 1 and 900 steps of 2^-53 below, that is
///           x in [-900.5 * 2^-53, +450.5 * 2^-52] (about -9.9975583e-14 to +1.0003109e-13):
///           isZero(1e-13) is true, isZero(-1e-13) is false.
///   long double: the same rule with that type's spacing around 1, by format:
///     x87 extended (x86-64, 32-bit x86): up to 922337 steps of 2^-63 above 1 and 1844674
///           steps of 2^-64 below, x in about [-1.0000001e-13, +1.0000003e-13];
///     IEEE binary128 (aarch64, s390x, ppc64el with -mabi=ieeelongdouble): up to
///           0x1C25C26 * 2^44 - 1 steps of 2^-112 above and 0x1C25C26 * 2^45 - 1 steps of
///           2^-113 below, that is |x| < tolerance to within 2^-113;
///     IBM double-double (ppc64el by default): 1 + x holds any double x exactly, so the test is
///           |x| < tolerance: isZero(9.99e-14L) is true, isZero(1e-13L) is false;
///     the format of double (where long double is double): every result equals the double one.
/// Infinities and NaN give false.
/// @{
FOUNDATION_EXPORT bool isZero(float x) noexcept;
FOUNDATION_EXPORT bool isZero(double x) noexcept;
FOUNDATION_EXPORT bool isZero(long double x) noexcept;
/// @}

}  // namespace ulx::foundation

#endif  // FOUNDATION_FLOAT_COMPARE_H
