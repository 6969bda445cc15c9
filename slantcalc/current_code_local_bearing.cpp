// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_local_bearing.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;
using common::Step;

// 8.82: phi_b = 0.8 sqrt(A2/A1) within 1.0 ... 2.5; the step's formula writes these as they are.
constexpr long double kSpreadFactor = 0.8L;
constexpr long double kLeastPhi = 1;
constexpr long double kLargestPhi = 2.5L;
// Fig. 8.9: a rectangular Ab,max reaches out by the plate's own sides, at most 3 x 3 of them.
constexpr long double kLargestAreaRatio = 9;
constexpr int kDecimals = 2;

}  // namespace

std::vector<std::string> LocalBearingByCode(std::string_view concreteClass,
                                            std::string_view loadedArea,
                                            std::string_view designArea, std::string_view force,
                                            LoadKind kind, double methodResistance,
                                            const common::Separators& separators, CodeLine codeLine,
                                            common::CalculationTrace* trace) {
  return CodeCheck(codeLine, trace, [&](CodeSection& section) -> std::optional<std::string> {
    const std::optional<Ext> rb =
        section.AddStrength("Rb,СП", "бетон класса B", concreteClass,
                            CodeRb(common::ReadNumber(concreteClass)), "бетон: класс не выбран");
    const Ext a1 = common::ReadNumber(loadedArea);
    const Ext a2 = common::ReadNumber(designArea);
    const double n = common::ReadNumber(force);
    const double psi = kind == LoadKind::Uniform ? 1.0 : 0.75;
    if (!rb) {
      section.NotMade("класс бетона не выбран");
      return std::nullopt;
    }
    if (!Positive(a1) || !Positive(a2)) {
      section.NotMade("площади A1 и A2 должны быть больше нуля");
      return std::nullopt;
    }
    if (a2.value() < a1.value()) {
      section.NotMade("расчетная площадь A2 меньше площади смятия A1");
      return std::nullopt;
    }
    section.Add({"psi = ", SheetText::Printed(psi, 2), " (8.80, по виду нагрузки на вкладке)"});
    section.Add({"A2 принята равной Ab,max (рис. 8.9), A1 = Ab,loc"});
    if (a2.value() > (Ext(kLargestAreaRatio) * a1).value()) {
      Step(trace, "9·A1", "см2", [&] { return Ext(kLargestAreaRatio) * a1; });
      section.Add({"A2 > 9·A1: по рис. 8.9 прямоугольная Ab,max не более 9·Ab,loc"});
    }
    const Ext phi = Step(trace, "phi_b = min(max(0.8·sqrt(A2/A1); 1); 2.5)", "(8.82)", [&] {
      const long double spread = (Ext(kSpreadFactor) * common::Sqrt(a2 / a1)).value();
      return std::fmin(std::fmax(spread, kLeastPhi), kLargestPhi);
    });
    const Ext rbLoc =
        Step(trace, "Rb,loc = phi_b·Rb,СП", "кгс/см2 (8.81)", [&] { return phi * *rb; });
    const double resistance = common::StoredStep(trace, "Nb,СП = psi·Rb,loc·A1", "кг (8.80)",
                                                 kDecimals, [&] { return Ext(psi) * rbLoc * a1; });
    const bool holds = !(n > resistance);
    section.Add(
        {holds ? "N <= Nb,СП: прочность обеспечена" : "N > Nb,СП: прочность не обеспечена"});
    const SheetText resistanceText = SheetText::Printed(resistance, kDecimals);
    section.Compare({SheetText::Printed(methodResistance, kDecimals), " кг"},
                    {resistanceText, " кг", section.Ratio(resistance, methodResistance)});
    if (!CodeLessFavourable(resistance, methodResistance, kDecimals, true)) return std::nullopt;
    const std::string value = "сечение воспринимает " +
                              common::FormatNumber(resistance, 3, kDecimals, separators) + " кг";
    return CodeWarning(holds ? value : "прочность на местное сжатие не обеспечена: " + value);
  });
}

}  // namespace slantcalc
