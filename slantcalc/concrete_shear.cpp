// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/concrete_shear.h"

#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "slantcalc/current_code_concrete_shear.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

// The two factors applied to Rbt·b·h0, one for each end of the inclined section.
struct ShearCoefficients {
  double atSupportFace;   // k1
  double atEndOfSection;  // k2, at the end of an inclined section of length 2 h0
};

// Solid slabs take 2.5 and 1.5. The only other kind, BeamOrRib, takes 2.0 and 1.2.
ShearCoefficients CoefficientsOf(ElementKind kind) {
  return kind == ElementKind::SolidSlab ? ShearCoefficients{2.5, 1.5} : ShearCoefficients{2.0, 1.2};
}

}  // namespace

using common::Ext;

std::vector<std::string> ConcreteShear(std::string_view concreteClass, std::string_view width,
                                       std::string_view h0, ElementKind kind,
                                       const common::Separators& separators,
                                       common::CalculationTrace* trace, CodeLine codeLine) {
  using common::ReadInput;
  using common::Step;
  using common::StoredStep;

  // The inputs are read and k1 and k2 are defined on the sheet before any step whose formula names
  // them. The same pass fills the sheet and builds the returned lines.
  return common::Traced(trace, [&] {
    const bool slab = kind == ElementKind::SolidSlab;
    if (trace) {
      StartSheet(*trace, "Без арматуры", separators);
      trace->AddInput({"Вид элемента: ", slab ? "Сплошные плиты" : "Балки, ребра плит"});
    }
    const double concrete = ReadClass(trace, "Класс бетона", "B", concreteClass);
    const common::FieldText widthText = ReadInput(trace, "b", "ширина сечения", "см", width);
    const common::FieldText depthText = ReadInput(trace, "h0", "рабочая высота сечения", "см", h0);
    const Ext b = widthText.value;
    const Ext depth = depthText.value;
    // The bent-up bars calculation takes 0 for a missing strength. Here the optional is kept and
    // handed below to RequireStrength with kNoConcreteClass instead of being defaulted.
    const std::optional<double> concreteStrength = FindRbt(concrete);
    const ShearCoefficients k = CoefficientsOf(kind);
    if (trace) {
      AddStrength(*trace, "Rbt", StrengthKind::Rbt, "бетон класса B", concreteClass, concrete,
                  "бетон: класс не выбран", false);
      trace->AddTableValue({"k1 = ", k.atSupportFace, " у грани опоры, k2 = ", k.atEndOfSection,
                            " в конце сечения 2·h0 (",
                            slab ? "сплошные плиты" : "балки, ребра плит", ")"});
      trace->Define("k1", k.atSupportFace);
      trace->Define("k2", k.atEndOfSection);
    }
    const Ext rbt = RequireStrength(concreteStrength, kNoConcreteClass);

    // Worked: with k1 = 2.0, Rbt = 9, b = 20 and h0 = 40, Q1 = 2·9·20·40 = 14400 kg.
    const double atSupportFace = StoredStep(trace, "Q1 = k1·Rbt·b·h0", "кг", 1,
                                            [&] { return Ext(k.atSupportFace) * rbt * b * depth; });
    const std::string atSupportFaceText = common::FormatNumber(atSupportFace, 3, 1, separators);

    // Evaluated as h0^2 * (k2 Rbt b) / (2 h0), not simplified: h0 = 0 is 0/0 here.
    const Ext depthSquared = Step(trace, "h0^2 = h0·h0", "см2", [&] { return depth * depth; });
    const Ext concreteTerm =
        Step(trace, "k2·Rbt·b", "кг/см", [&] { return Ext(k.atEndOfSection) * rbt * b; });
    const Ext product =
        Step(trace, "h0^2·k2·Rbt·b", "кг·см", [&] { return depthSquared * concreteTerm; });
    const Ext sectionLength = Step(trace, "2·h0", "см", [&] { return Ext(2) * depth; });
    // With the same inputs and k2 = 1.2: h0^2 = 1600, k2·Rbt·b = 216, the product is 345600 and
    // 2·h0 = 80. That gives Q2 = 4320 kg, equal to k2·Rbt·b·h0/2.
    const double atEndOfSection = StoredStep(trace, "Q2 = h0^2·k2·Rbt·b/(2·h0)", "кг", 1,
                                             [&] { return product / sectionLength; });
    const std::string atEndOfSectionText = common::FormatNumber(atEndOfSection, 3, 1, separators);

    // Two result lines, each with «кг» joined straight to the number, then an empty line.
    std::vector<std::string> lines{
        "максимальная поперечная сила у грани опоры " + atSupportFaceText + "кг",
        "максимальная поперечная сила в конце сечения (2h0) " + atEndOfSectionText + "кг",
        "",
    };
    // The code's check gets the method's figures as already computed, so its comparison uses
    // exactly the printed Q1 and Q2. Its line, if any, comes before the input warnings. With
    // CodeLine::Off and no trace it adds nothing.
    lines = common::WithWarnings(std::move(lines),
                                 ConcreteShearByCode(concreteClass, width, h0, kind, atSupportFace,
                                                     atEndOfSection, separators, codeLine, trace));
    lines = common::WithWarnings(std::move(lines), InputWarnings({}, {widthText, depthText}));
    // Set only after both warning merges, so the sheet's result is the same list the caller
    // receives.
    if (trace) trace->SetResult(lines);

    return lines;
  });
}

}  // namespace slantcalc
