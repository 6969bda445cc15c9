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
// Fig. 8.9 a: away from the edges Ab,max reaches out from each side of the plate by the other
// side, (a1 + 2 a2)(a2 + 2 a1) = 9 A1 + 2 (a1 - a2)^2: at least 9 A1, equal only for a square.
// phi_b reaches 2.5 at A2 = (2.5/0.8)^2 A1.
constexpr double kAreaRatioAtLargestPhi = 9.765625;
constexpr int kDecimals = 2;

}  // namespace

std::vector<std::string> LocalBearingByCode(std::string_view concreteClass,
                                            std::string_view loadedArea,
                                            std::string_view designArea, std::string_view force,
                                            LoadKind kind, double methodResistance,
                                            std::optional<double> methodCapped,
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
    // The method warns of A2 < A1 (an A2 of 0 included) and goes on; the code has no such case.
    if (a2.value() < a1.value()) {
      section.NotMade("расчетная площадь A2 меньше площади смятия A1");
      return CodeNotChecked("A2 меньше A1");
    }
    if (!Positive(a1) || !Positive(a2)) {
      section.NotMade("площади A1 и A2 должны быть больше нуля");
      return std::nullopt;
    }
    section.Add({"psi = ", SheetText::Printed(psi, 2), " (8.80, по виду нагрузки на вкладке)"});
    section.Add({"A2 принята равной Ab,max (рис. 8.9), A1 = Ab,loc"});
    section.Add({"Вдали от краев Ab,max = (a1 + 2·a2)·(a2 + 2·a1) >= 9·A1; phi_b = ",
                 SheetText::Printed(static_cast<double>(kLargestPhi), 1),
                 " при A2 >= ", SheetText::Printed(kAreaRatioAtLargestPhi, 3), "·A1"});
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
    // Where the method caps its factor, its capped figure is the one it lets the engineer use.
    const double method = methodCapped.value_or(methodResistance);
    const std::string uncapped =
        methodCapped
            ? section.Join({" (с пределом ",
                            SheetText::Printed(static_cast<double>(kLargestPhi), 1), "; без него ",
                            SheetText::Printed(methodResistance, kDecimals), " кг)"})
            : std::string();
    section.Compare(
        {SheetText::Printed(method, kDecimals), " кг", uncapped},
        {SheetText::Printed(resistance, kDecimals), " кг", section.Ratio(resistance, method)});
    section.Add(
        {kNotChecked, "косвенное армирование сетками (п. 8.1.45; с сетками не более 2·Nb,СП)"});
    section.Add({kNotChecked,
                 "Ab,max у края и на углу элемента (рис. 8.9 б-е): A2 с вкладки принята как "
                 "Ab,max"});
    section.AddConcreteNotChecked();
    if (!CodeLessFavourable(resistance, method, kDecimals, true)) return std::nullopt;
    const std::string value = "сечение воспринимает " +
                              common::FormatNumber(resistance, 3, kDecimals, separators) + " кг";
    return CodeWarning(holds ? value : "прочность на местное сжатие не обеспечена: " + value);
  });
}

}  // namespace slantcalc
