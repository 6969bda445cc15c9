// Design strengths of concrete and transverse reinforcement by class, in kgf/cm2.
#pragma once

#include <optional>

namespace slantcalc {

// Each looks the class up by exact numeric equality; no row, no value.
std::optional<double> FindRbt(double concreteClass);  // concrete tensile strength
std::optional<double> FindRsw(double rebarClass);     // transverse reinforcement
std::optional<double> FindRb(double concreteClass);   // concrete compressive strength

}  // namespace slantcalc
