#include "common/extended.h"

#include <cmath>

#include "common/numbers.h"

namespace common {
namespace {

// Classifies the result of one step. Operands are never NaN (a NaN would have been reported as
// an invalid operation at the step that made it), so a NaN result is an invalid operation, and an
// infinite result from finite operands is an overflow. Infinite operands (a reader's infinity)
// give infinite results without a fault, as in the FPU.
Ext Checked(long double result, bool finiteOperands) {
  if (std::isnan(result)) throw EInvalidOp();
  if (std::isinf(result) && finiteOperands) throw EOverflow();
  return result;
}

bool Finite(Ext a, Ext b) {
  return std::isfinite(a.value()) && std::isfinite(b.value());
}

}  // namespace

Ext operator+(Ext a, Ext b) {
  return Checked(a.value_ + b.value_, Finite(a, b));
}
Ext operator-(Ext a, Ext b) {
  return Checked(a.value_ - b.value_, Finite(a, b));
}
Ext operator*(Ext a, Ext b) {
  return Checked(a.value_ * b.value_, Finite(a, b));
}

Ext operator/(Ext a, Ext b) {
  if (b.value_ == 0 && a.value_ != 0 && std::isfinite(a.value_)) throw EZeroDivide();
  return Checked(a.value_ / b.value_, Finite(a, b) && b.value_ != 0);
}

Ext Sqrt(Ext x) {
  return Checked(std::sqrt(x.value()), std::isfinite(x.value()));
}

Ext Sin(Ext x) {
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  if (std::isfinite(x.value()) && std::fabs(x.value()) >= kTwoTo63) return 0.0L;
  return Checked(std::sin(x.value()), std::isfinite(x.value()));
}

Ext Ln(Ext x) {
  if (x.value() == 0) throw EZeroDivide();
  return Checked(std::log(x.value()), std::isfinite(x.value()));
}

Ext Exp(Ext x) {
  return Checked(std::exp(x.value()), std::isfinite(x.value()));
}

double Store(Ext x) {
  const double stored = static_cast<double>(x.value());
  if (std::isinf(stored) && std::isfinite(x.value())) throw EOverflow();
  return stored;
}

}  // namespace common
