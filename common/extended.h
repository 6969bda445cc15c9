// Extended-precision arithmetic that stops at the first faulting step.
//
// Every formula is evaluated in the x87 extended format (64-bit significand) in the order the
// engineering text writes it, and a result is rounded to double only where it is stored. Each
// operation checks its own operands and result, so a fault is raised at the step that causes it
// (the first faulting step decides), whatever the compiler does with the status flags.
#pragma once

#include <cfloat>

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

  friend Ext operator+(Ext a, Ext b);
  friend Ext operator-(Ext a, Ext b);
  friend Ext operator*(Ext a, Ext b);
  friend Ext operator/(Ext a, Ext b);

 private:
  long double value_;
};

Ext Sqrt(Ext x);
Ext Sin(Ext x);  // 0 for an argument of magnitude 2^63 or more, as the FPU's own sine gives
Ext Ln(Ext x);
Ext Exp(Ext x);

// Rounds to double, as when a result is stored; EOverflow if it lies beyond the double range.
double Store(Ext x);

}  // namespace common
