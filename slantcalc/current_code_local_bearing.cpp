// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_local_bearing.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;

constexpr long double kSpreadFactor = 0.8L;
constexpr long double kLeastPhi = 1;
constexpr long double kLargestPhi = 2.5L;
// Fig. 8.9: a rectangular Ab,max reaches out by the plate's own sides, at most 3 x 3 of them.
constexpr long double kLargestAreaRatio = 9;
constexpr int kDecimals = 2;

}  // namespace

LocalBearingCode LocalBearingByCodeValues(Ext rb, Ext loadedArea, Ext designArea, double psi) {
  LocalBearingCode code;
  const Ext phi = Ext(kSpreadFactor) * common::Sqrt(designArea / loadedArea);
  code.phi = std::fmin(std::fmax(phi.value(), kLeastPhi), kLargestPhi);
  code.resistance = common::Store(Ext(psi) * code.phi * rb * loadedArea);
  return code;
}

std::vector<std::string> LocalBearingByCode(std::string_view concreteClass,
                                            std::string_view loadedArea,
                                            std::string_view designArea, std::string_view force,
                                            LoadKind kind, double methodResistance,
                                            const common::Separators& separators, CodeLine codeLine,
                                            common::CalculationTrace* trace) {
  if (codeLine == CodeLine::Off && !trace) return {};
  CodeSection section(trace);
  std::optional<std::string> line;
  try {
    const std::optional<CodeStrength> rbRow = CodeRb(common::ReadNumber(concreteClass));
    section.AddStrength("Rb", "бетон класса B", concreteClass, rbRow, "бетон: класс не выбран");
    const Ext a1 = common::ReadNumber(loadedArea);
    const Ext a2 = common::ReadNumber(designArea);
    const double n = common::ReadNumber(force);
    const double psi = kind == LoadKind::Uniform ? 1.0 : 0.75;
    const auto positive = [](Ext x) { return x.value() > 0 && std::isfinite(x.value()); };
    if (!rbRow) {
      section.NotMade("класс бетона не выбран");
    } else if (!positive(a1) || !positive(a2)) {
      section.NotMade("площади A1 и A2 должны быть больше нуля");
    } else if (a2.value() < a1.value()) {
      section.NotMade("расчетная площадь A2 меньше площади смятия A1");
    } else {
      const Ext rb = rbRow->KgfPerCm2();
      const LocalBearingCode code = LocalBearingByCodeValues(rb, a1, a2, psi);
      const SheetText resistance = SheetText::Printed(code.resistance, kDecimals);
      section.Add({"psi = ", SheetText::Printed(psi, 2), " (8.80, по виду нагрузки на вкладке)"});
      section.Add({"A2 принята равной Ab,max (рис. 8.9)"});
      if (a2.value() > (Ext(kLargestAreaRatio) * a1).value()) {
        section.Add({"A2 = ", a2, " см2 > 9·A1 = ", Ext(kLargestAreaRatio) * a1,
                     " см2: по рис. 8.9 прямоугольная Ab,max не более 9·Ab,loc"});
      }
      section.Add({"phi_b = ", SheetText::Printed(kSpreadFactor, 1),
                   "·sqrt(A2/A1) = ", SheetText::Printed(kSpreadFactor, 1), "·sqrt(", a2, "/", a1,
                   ") = ", Ext(kSpreadFactor) * common::Sqrt(a2 / a1), ", в пределах ",
                   SheetText::Printed(kLeastPhi, 1), " ... ", SheetText::Printed(kLargestPhi, 1),
                   ": ", code.phi, " (8.82)"});
      section.Add(
          {"Rb,loc = phi_b·Rb = ", code.phi, "·", rb, " = ", code.phi * rb, " кгс/см2 (8.81)"});
      section.Add({"psi·Rb,loc·A1 = ", SheetText::Printed(psi, 2), "·", code.phi * rb, "·", a1,
                   " = ", resistance, " кг (8.80)"});
      const bool holds = !(n > code.resistance);
      section.Add({"N = ", n, holds ? " кг <= " : " кг > ", resistance,
                   holds ? " кг: прочность обеспечена" : " кг: прочность не обеспечена"});
      section.Compare({SheetText::Printed(methodResistance, kDecimals), " кг"},
                      {resistance, " кг", section.Ratio(code.resistance, methodResistance)});
      if (CodeLessFavourable(code.resistance, methodResistance, kDecimals, true)) {
        const std::string value = "сечение воспринимает " +
                                  common::FormatNumber(code.resistance, 3, kDecimals, separators) +
                                  " кг";
        line = CodeWarning(holds ? value : "прочность на местное сжатие не обеспечена: " + value);
      }
    }
  } catch (const common::FloatingPointError&) {
    line.reset();
    section.NotMade("числа вне предела вычислений");
  }
  section.Finish();
  return CodeLines(codeLine, std::move(line));
}

}  // namespace slantcalc
