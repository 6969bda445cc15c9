// Design strengths of concrete and transverse reinforcement by class, in kgf/cm2.
#pragma once

#include <optional>

#include "common/numbers.h"

namespace slantcalc {

// Each looks the class up by exact numeric equality; no row, no value.
std::optional<double> FindRbt(double concreteClass);  // concrete tensile strength
std::optional<double> FindRsw(double rebarClass);     // transverse reinforcement
std::optional<double> FindRb(double concreteClass);   // concrete compressive strength

// The design code's table value in MPa that a strength above was converted from.
enum class StrengthKind { Rbt, Rsw, Rb };
std::optional<double> FindMegapascals(StrengthKind kind, double classNumber);

// What the user is told when a calculation needs a class that is not picked.
inline constexpr char kNoConcreteClass[] = "Не выбран класс бетона";
inline constexpr char kNoRebarClass[] = "Не выбран класс арматуры";

// The strength of a class the calculation cannot do without; common::InputError with
// `missingClassMessage` when the class matched no row (nothing picked in the list).
double RequireStrength(std::optional<double> strength, const char* missingClassMessage);

}  // namespace slantcalc
