// SPDX-License-Identifier: GPL-3.0-or-later
// Design strengths of concrete and transverse reinforcement by class, in kgf/cm2.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/numbers/numbers.h"

namespace slantcalc {

// Each looks the class up by exact numeric equality; no row, no value.
std::optional<double> FindRbt(double concreteClass);  // concrete tensile strength
std::optional<double> FindRsw(double rebarClass);     // transverse reinforcement
std::optional<double> FindRb(double concreteClass);   // concrete compressive strength

// The design code's table value in MPa that a strength above was converted from.
enum class StrengthKind { Rbt, Rsw, Rb };
std::optional<double> FindMegapascals(StrengthKind kind, double classNumber);

// The classes the windows' lists offer, as their items read.
inline constexpr std::array<std::string_view, 6> kConcreteClassItems{"15", "20", "25",
                                                                     "30", "35", "40"};
inline constexpr std::array<std::string_view, 3> kRebarClassItems{"240", "300", "400"};

// What the user is told when a calculation needs a class that is not picked.
inline constexpr char kNoConcreteClass[] = "Не выбран класс бетона";
inline constexpr char kNoRebarClass[] = "Не выбран класс арматуры";

// The strength of a class the calculation cannot do without; common::InputError with
// `missingClassMessage` when the class matched no row (nothing picked in the list).
double RequireStrength(std::optional<double> strength, const char* missingClassMessage);

}  // namespace slantcalc
