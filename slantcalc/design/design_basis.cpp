// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/design/design_basis.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;

// 1 kgf = 9.81 N: 1 MPa = 1 / 0.0981 kgf/cm2.
constexpr long double kMpaPerKgfCm2 = 0.0981L;

const UnitSystem kKgfCm{DesignUnits::KgfCm, "кгс, см",     "кг", "кг/см", "см", "кг/см2", "см2",
                        "0.0981",           kMpaPerKgfCm2, 1,    1,       0.1L, 1,        1};
// In kN, mm a typed кН/м is multiplied by 0.001 to give kN/mm, and 1 cm2 of bar is 100 mm2. Forces
// print with two decimals and lengths with none.
const UnitSystem kKnMm{DesignUnits::KnMm,
                       "кН, мм",
                       "кН",
                       "кН/м",
                       "мм",
                       "кН/мм2",
                       "мм2",
                       "1000",
                       1000,
                       0.001L,
                       100,
                       1,
                       2,
                       0};

// Stricter than ReadValue: an empty text, or one the scanner does not read as clean, gives no
// number rather than a value.
std::optional<double> ExactNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const common::NumberReading reading = common::ScanNumber(text);
  if (!reading.clean) return std::nullopt;
  return reading.value;
}

}  // namespace

// Any value other than KgfCm falls through to the kN, mm system.
const UnitSystem& UnitsOf(DesignUnits units) {
  return units == DesignUnits::KgfCm ? kKgfCm : kKnMm;
}

// Only ASCII spaces are dropped, so «кгс,см» and «кгс, см» match, but letter case and other
// spacing must be exactly as written.
DesignUnits ReadUnits(std::string_view text) {
  std::string plain;
  for (const char c : text)
    if (c != ' ') plain += c;
  if (plain == "кгс,см") return DesignUnits::KgfCm;
  if (plain == "кН,мм") return DesignUnits::KnMm;
  throw common::InputError("Единицы «" + std::string(text) + "»: ожидается «кгс, см» или «кН, мм»");
}

// A null result from the table lookup means the text named no class of table 6.8, and that is
// refused here.
const ConcreteClass& ReadConcreteClass(std::string_view text) {
  if (const ConcreteClass* concrete = common::FindHeavyConcrete(text)) return *concrete;
  throw common::InputError("Класс бетона «" + std::string(text) +
                           "»: ожидается один из классов В10 ... В60 таблицы 6.8");
}

// Built once on first call and shared by reference afterwards. Each entry holds the Cyrillic name,
// Rsw in MPa and the largest diameter in mm.
const std::vector<StirrupClass>& DesignStirrupClasses() {
  static const std::vector<StirrupClass> classes{
      {"А240", 170, 40}, {"А400", 280, 40}, {"А500", 300, 40}, {"В500", 300, 16}};
  return classes;
}

const StirrupClass& ReadStirrupClass(std::string_view text) {
  std::string plain;
  for (const char c : text)
    if (c != ' ') plain += c;
  // The letter, Cyrillic or Latin, then the number.
  for (const StirrupClass& rebar : DesignStirrupClasses()) {
    const std::string_view name = rebar.name;
    // In UTF-8 a Cyrillic А or В takes two bytes, so the letter is the first two bytes and the
    // number is the rest.
    const std::string_view letter = name.substr(0, 2);  // the Cyrillic letter, two bytes
    const std::string_view number = name.substr(2);
    // Only А and В occur in the table, so every name other than А maps to Latin B. Adding 32 to
    // the Latin letter also admits its lower case.
    const char latin = letter == "А" ? 'A' : 'B';
    std::string_view rest = plain;
    if (rest.starts_with(letter)) {
      rest.remove_prefix(2);
    } else if (!rest.empty() && (rest.front() == latin || rest.front() == latin + 32)) {
      rest.remove_prefix(1);
    } else {
      continue;
    }
    // For example, «A 400» becomes «A400». The А240 entry matches on 'A' but its number «240»
    // differs, so the search goes on; the А400 entry then returns.
    if (rest == number) return rebar;
  }
  throw common::InputError("Класс арматуры «" + std::string(text) +
                           "»: ожидается А240, А400, А500 или В500 (таблица 6.15)");
}

// Spaces are dropped and a comma becomes a dot, so «1,0», «1» and «0.9» all read. Only the values
// 1.0 and 0.9 are kept.
double ReadGammaB1(std::string_view text) {
  std::string plain;
  for (const char c : text)
    if (c != ' ') plain += c == ',' ? '.' : c;
  if (const auto value = ExactNumber(plain); value && (*value == 1.0 || *value == 0.9))
    return *value;
  throw common::InputError("gamma_b1 «" + std::string(text) + "»: ожидается 1,0 или 0,9 (6.1.12)");
}

// The ranges meet without a jump. With Rb = 100, σ = 20 gives 1.2; 0.25·Rb gives 1.25; 0.75·Rb
// gives 5·0.25 = 1.25; σ = 80 gives 1.0. In tension with Rbt = 10, σ = −5 gives 1 − 5/20 = 0.75.
PhiN PhiNFor(Ext sigma, Ext rb, Ext rbt) {
  const long double s = sigma.value();
  if (s == 0) return {Ext(1), "N = 0", "phi_n = 1"};
  if (s > 0) {
    if (s <= (Ext(0.25L) * rb).value()) {
      return {Ext(1) + sigma / rb, "0 < sigma <= 0,25·Rb", "phi_n = 1 + sigma/Rb"};
    }
    if (s <= (Ext(0.75L) * rb).value()) {
      return {Ext(1.25L), "0,25·Rb < sigma <= 0,75·Rb", "phi_n = 1.25"};
    }
    if (s <= rb.value()) {
      return {Ext(5) * (Ext(1) - sigma / rb), "0,75·Rb < sigma <= Rb", "phi_n = 5·(1 - sigma/Rb)"};
    }
    throw common::InputError(
        "Сжимающее напряжение N/(b·h) больше Rb: п. 8.1.34 не дает phi_n, расчет не выполняется");
  }
  // In tension sigma is negative: 1 - sigma_t/(2·Rbt) with sigma_t = -sigma.
  if (-s <= rbt.value()) {
    return {Ext(1) + sigma / (Ext(2) * rbt), "растяжение, 0 < -sigma <= Rbt",
            "phi_n = 1 + sigma/(2·Rbt)"};
  }
  throw common::InputError(
      "Растягивающее напряжение -N/(b·h) больше Rbt: п. 8.1.34 не дает phi_n, расчет не "
      "выполняется");
}

std::string Printed(double value, int decimals, const common::Separators& separators) {
  return common::FormatNumber(value, 1, decimals, separators);
}

// For example, 0.9345 prints as 0,94 and 1.001 as 1,01, so a failing k never reads as 1,00.
std::string PrintedK(double k, const common::Separators& separators) {
  // Up to 0,01, so that a k printed as 1,00 is never above 1.
  const double up = std::ceil(k * 100) / 100;
  return common::FormatNumber(up, 1, 2, separators);
}

// Only finiteness is checked; the scanner's clean flag is ignored here, unlike ExactNumber.
double ReadValue(std::string_view text, const char* what) {
  const common::NumberReading reading = common::ScanNumber(text);
  if (!std::isfinite(reading.value))
    throw common::InputError(std::string(what) + ": «" + std::string(text) + "» не число");
  return reading.value;
}

}  // namespace slantcalc
