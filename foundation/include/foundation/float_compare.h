/// @file
/// Comparison of floating-point values with one fixed, absolute tolerance: isEqual() and isZero().
///
/// @code
/// #include <foundation/float_compare.h>
/// namespace uf = ulx::foundation;
///
/// uf::isEqual(0.1 + 0.2, 0.3);            // true: they differ by 5.6e-17
/// uf::isEqual(0.1 * 3 * 10000, 3000.0);   // false: 3000.0000000000005 is the next double
/// uf::isZero(1e-8f);                      // true, but uf::isEqual(1e-8f, 0.0f) is false
/// @endcode
///
/// The tolerance is the float nearest to 1e-13 (bits 0x29E12E13, 9.9999998245167e-14), for every
/// type and every magnitude. It does not grow with the values. The double and long double
/// overloads widen that exact float value instead of using their own nearest 1e-13, so in double
/// isEqual(0.0, 1e-13) is false while isEqual(0.0, 9.99e-14) is true.
///
/// Two consequences:
/// - isEqual(a, b) is plain a == b once neighbouring values of the type are further apart than the
///   tolerance. For float that is from 2^-20 (about 9.5e-7) on, so for floats it is nearly always
///   ==; for double from 512 on.
/// - isZero(x) is not isEqual(x, 0). It is isEqual(x + 1, 1): its window is set by the spacing of
///   the type around 1, is not symmetric, and for float is far wider than the tolerance.
///
/// | Type | isEqual(a, b) is a == b from | isZero(x) is true for x in |
/// |---|---|---|
/// | float | 2^-20 (about 9.5e-7) | [-2^-25, +2^-24], about [-2.98e-8, +5.96e-8] |
/// | double | 2^9 = 512 | about [-9.9975583e-14, +1.0003109e-13] |
/// | long double, x87 80-bit | 2^20 = 1048576 | about [-1.0000001e-13, +1.0000003e-13] |
/// | long double, binary128 | 2^69 (about 5.9e20) | (-t, +t) to within 2^-113 |
/// | long double, double-double | no such magnitude | (-t, +t) exactly |
/// | long double, 64-bit | 2^9 = 512 | as for double |
///
/// Here t is the tolerance, and "a == b from M" means: when both |a| and |b| are at least M,
/// isEqual(a, b) is true only if a == b. The long double format depends on the platform: x87
/// 80-bit on x86-64 and 32-bit x86; IEEE binary128 on aarch64, s390x, riscv64, mips64el, and
/// ppc64el with -mabi=ieeelongdouble; IBM double-double on ppc64el by default (see isEqual(long
/// double, long double) for why it has no such magnitude); a 64-bit double where long double is
/// double (armhf, armel, mipsel).
///
/// There is one overload per type and no template. Mixing float and double arguments is
/// ambiguous in C++: Clang refuses it, and so does GCC with -Wpedantic; GCC without -Wpedantic
/// only warns ("ISO C++ says that these are ambiguous") and compares in double. Convert one
/// argument yourself: isEqual(a, 0.1f), or isEqual(double(a), b). An int argument is ambiguous
/// among the three types in the same way: write isZero(0.0), not isZero(0).
///
/// The functions are pure, never allocate, never throw and are safe from any number of threads.
#ifndef FOUNDATION_FLOAT_COMPARE_H
#define FOUNDATION_FLOAT_COMPARE_H

#include <foundation/export.h>

namespace ulx::foundation {

/// True when |a - b|, computed and rounded in float, is strictly below the tolerance.
///
/// From 2^-20 (about 9.5e-7) on, neighbouring floats are 2^-43 (1.1e-13) or more apart, more than
/// the tolerance: when both |a| and |b| are at least 2^-20 this is a == b. Ten times 0.1f added up
/// is 1.00000012f, so isEqual(sum, 1.0f) is false.
///
/// A NaN operand, equal infinities (their difference is NaN) and a difference that overflows to
/// infinity all give false; isEqual(0.0f, -0.0f) is true.
FOUNDATION_EXPORT bool isEqual(float a, float b) noexcept;

/// True when |a - b|, computed and rounded in double, is strictly below the tolerance.
///
/// From 512 on, neighbouring doubles are 2^-43 (1.1e-13) or more apart, more than the tolerance:
/// when both |a| and |b| are at least 512 this is a == b. 0.1 * 3 * 10000 is 3000.0000000000005,
/// so isEqual(0.1 * 3 * 10000, 3000.0) is false.
///
/// A NaN operand, equal infinities (their difference is NaN) and a difference that overflows to
/// infinity all give false; isEqual(0.0, -0.0) is true.
FOUNDATION_EXPORT bool isEqual(double a, double b) noexcept;

/// True when |a - b|, computed and rounded in long double, is strictly below the tolerance.
///
/// When both |a| and |b| are at least this large, neighbouring values are further apart than the
/// tolerance, and this is a == b:
/// - x87 80-bit extended (x86-64, 32-bit x86): 2^20 = 1048576;
/// - IEEE binary128 (aarch64, s390x, riscv64, mips64el, ppc64el with -mabi=ieeelongdouble): 2^69,
///   about 5.9e20;
/// - where long double is a 64-bit double (armhf, armel, mipsel): 512, as for double;
/// - IBM double-double (ppc64el by default): no such magnitude. A value there is the sum of two
///   doubles, and the low one can be tiny at any size: 2^70 and 2^70 + 2^-60 are two different
///   values, and isEqual() of them is true. Only values whose 106 bits are all used are 2^-43 or
///   more apart from 2^62 on.
///
/// A NaN operand, equal infinities (their difference is NaN) and a difference that overflows to
/// infinity all give false; isEqual(0.0L, -0.0L) is true.
FOUNDATION_EXPORT bool isEqual(long double a, long double b) noexcept;

/// isEqual(x + 1, 1), with x + 1 rounded in float. This is not isEqual(x, 0.0f).
///
/// True exactly when x + 1 rounds to 1: x in the closed interval [-2^-25, +2^-24], about -2.98e-8
/// to +5.96e-8; -2^-24 is already false. So isZero(1e-8f) is true, and isZero(sinf(pi)) is false:
/// sinf of the float nearest to pi is about -8.74e-8. Infinities and NaN give false.
FOUNDATION_EXPORT bool isZero(float x) noexcept;

/// isEqual(x + 1, 1), with x + 1 rounded in double. This is not isEqual(x, 0.0).
///
/// True when x + 1 is at most 450 steps of 2^-52 above 1 or 900 steps of 2^-53 below it: x in
/// [-900.5 * 2^-53, +450.5 * 2^-52], about -9.9975583e-14 to +1.0003109e-13. So isZero(1e-13) is
/// true and isZero(-1e-13) is false. Infinities and NaN give false.
FOUNDATION_EXPORT bool isZero(double x) noexcept;

/// isEqual(x + 1, 1), with x + 1 rounded in long double. This is not isEqual(x, 0.0L).
///
/// The window follows that type's spacing around 1:
/// - x87 80-bit extended (x86-64, 32-bit x86): up to 922337 steps of 2^-63 above 1 and 1844674
///   steps of 2^-64 below, x in about [-1.0000001e-13, +1.0000003e-13];
/// - IEEE binary128 (aarch64, s390x, riscv64, mips64el, ppc64el with -mabi=ieeelongdouble): up to
///   0x1C25C26 * 2^44 - 1 steps of 2^-112 above and 0x1C25C26 * 2^45 - 1 steps of 2^-113 below,
///   that is |x| < tolerance to within 2^-113;
/// - IBM double-double (ppc64el by default): 1 + x holds any double x exactly, so the test is
///   |x| < tolerance: isZero(9.99e-14L) is true, isZero(1e-13L) is false;
/// - where long double is a 64-bit double (armhf, armel, mipsel): every result equals the double
///   one.
///
/// Infinities and NaN give false.
FOUNDATION_EXPORT bool isZero(long double x) noexcept;

}  // namespace ulx::foundation

#endif  // FOUNDATION_FLOAT_COMPARE_H
