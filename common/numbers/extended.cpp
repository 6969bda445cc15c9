// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers/extended.h"

#include <cmath>

#include "common/numbers/numbers.h"

namespace common {

void Ext::ThrowInvalidOp() {
  throw EInvalidOp();
}
void Ext::ThrowZeroDivide() {
  throw EZeroDivide();
}
void Ext::ThrowOverflow() {
  throw EOverflow();
}

Ext Sqrt(Ext x) {
  return Ext::Checked(std::sqrt(x.value()), std::isfinite(x.value()));
}

Ext Sin(Ext x) {
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  // A finite argument of 2^63 or more gives 0 without calling sin; an infinite one makes sin give
  // NaN, and so EInvalidOp.
  if (std::isfinite(x.value()) && std::fabs(x.value()) >= kTwoTo63) return 0.0L;
  return Ext::Checked(std::sin(x.value()), std::isfinite(x.value()));
}

Ext Ln(Ext x) {
  // Zero faults as a division by zero; a negative argument gives NaN, and so EInvalidOp.
  if (x.value() == 0) throw EZeroDivide();
  return Ext::Checked(std::log(x.value()), std::isfinite(x.value()));
}

Ext Exp(Ext x) {
  return Ext::Checked(std::exp(x.value()), std::isfinite(x.value()));
}

double Store(Ext x) {
  const double stored = static_cast<double>(x.value());
  // 1e4000L is finite in the extended format but infinite as a double, so it faults; an infinite
  // value passes unchanged.
  if (std::isinf(stored) && std::isfinite(x.value())) throw EOverflow();
  return stored;
}

}  // namespace common
