// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision arithmetic that stops at the first faulting step.
//
// Every formula is evaluated in the x87 extended format (64-bit significand) in the order the
// engineering text writes it, and a result is rounded to double only where it is stored. Each
// operation checks its own operands and result, so a fault is raised at the step that causes it
// (the first faulting step decides), whatever the compiler does with the status flags.
#pragma once

#include <cfloat>
#include <cmath>

namespace common {

static_assert(LDBL_MANT_DIG == 64,
              "The results are defined in the 80-bit extended format: long double must have a "
              "64-bit significand (x87). This compiler's long double does not.");

// pi rounded to the extended format.
inline constexpr long double kPi = 3.1415926535897932385L;

class Ext {
 public:
  constexpr Ext(long double v) : value_(v) {}  // NOLINT: implicit, so formulas read naturally
  constexpr long double value() const { return value_; }

  friend Ext operator+(Ext a, Ext b) { return Checked(a.value_ + b.value_, Finite(a, b)); }
  friend Ext operator-(Ext a, Ext b) { return Checked(a.value_ - b.value_, Finite(a, b)); }
  friend Ext operator*(Ext a, Ext b) { return Checked(a.value_ * b.value_, Finite(a, b)); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.value_ == 0 && a.value_ != 0 && std::isfinite(a.value_)) ThrowZeroDivide();
    return Checked(a.value_ / b.value_, Finite(a, b) && b.value_ != 0);
  }

  // Classifies the result of one step. Operands are never NaN (a NaN would have been reported as
  // an invalid operation at the step that made it), so a NaN result is an invalid operation, and
  // an infinite result from finite operands is an overflow. Infinite operands (a reader's
  // infinity) give infinite results without a fault, as in the FPU.
  static Ext Checked(long double result, bool finiteOperands) {
    if (std::isnan(result)) ThrowInvalidOp();
    if (std::isinf(result) && finiteOperands) ThrowOverflow();
    return result;
  }

 private:
  static bool Finite(Ext a, Ext b) { return std::isfinite(a.value_) && std::isfinite(b.value_); }
  [[noreturn]] static void ThrowInvalidOp();
  [[noreturn]] static void ThrowZeroDivide();
  [[noreturn]] static void ThrowOverflow();

  long double value_;
};

Ext Sqrt(Ext x);
Ext Sin(Ext x);  // 0 for an argument of magnitude 2^63 or more, as the FPU's own sine gives
Ext Ln(Ext x);
Ext Exp(Ext x);

// Rounds to double, as when a result is stored; EOverflow if it lies beyond the double range.
double Store(Ext x);

}  // namespace common
