#include "slantcalc/concrete_shear.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/current_code_concrete_shear.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

struct ShearCoefficients {
  double atSupportFace;   // k1
  double atEndOfSection;  // k2, at the end of an inclined section of length 2 h0
};

ShearCoefficients CoefficientsOf(ElementKind kind) {
  return kind == ElementKind::SolidSlab ? ShearCoefficients{2.5, 1.5} : ShearCoefficients{2.0, 1.2};
}

}  // namespace

using common::Ext;

std::vector<std::string> ConcreteShear(std::string_view concreteClass, std::string_view width,
                                       std::string_view h0, ElementKind kind,
                                       const common::Separators& separators,
                                       common::CalculationTrace* trace, CodeLine codeLine) {
  return common::Traced(trace, [&] {
    const bool slab = kind == ElementKind::SolidSlab;
    if (trace) {
      StartSheet(*trace, "Без арматуры", separators);
      trace->AddInput({"Вид элемента: ", slab ? "Сплошные плиты" : "Балки, ребра плит"});
    }
    const double concrete = common::ReadInput("Класс бетона B", concreteClass, trace);
    const Ext b = common::ReadInput("Ширина (см)", width, trace);
    const Ext depth = common::ReadInput("h0 (см)", h0, trace);
    const std::optional<double> concreteStrength = FindRbt(concrete);
    const ShearCoefficients k = CoefficientsOf(kind);
    if (trace) {
      AddStrength(*trace, "Rbt", "бетон класса B", concreteClass, concreteStrength,
                  "бетон: класс не выбран");
      trace->AddTableValue({"k1 = ", k.atSupportFace, " у грани опоры, k2 = ", k.atEndOfSection,
                            " в конце сечения 2h0 (", slab ? "сплошные плиты" : "балки, ребра плит",
                            ")"});
    }
    const Ext rbt = RequireStrength(concreteStrength, kNoConcreteClass);

    if (trace) {
      trace->BeginStep({"Q1 = k1·Rbt·b·h0 = ", k.atSupportFace, "·", rbt, "·", b, "·", depth});
    }
    const double atSupportFace = common::Store(Ext(k.atSupportFace) * rbt * b * depth);
    const std::string atSupportFaceText = common::FormatNumber(atSupportFace, 3, 1, separators);
    if (trace) trace->EndStep({atSupportFaceText, " кг"});

    // Evaluated as h0^2 * (k2 Rbt b) / (2 h0), not simplified: h0 = 0 is 0/0 here.
    if (trace) trace->BeginStep({"h0^2 = h0·h0 = ", depth, "·", depth});
    const Ext depthSquared = depth * depth;
    if (trace) trace->EndStep({depthSquared, " см2"});
    if (trace) trace->BeginStep({"k2·Rbt·b = ", k.atEndOfSection, "·", rbt, "·", b});
    const Ext concreteTerm = Ext(k.atEndOfSection) * rbt * b;
    if (trace) trace->EndStep({concreteTerm, " кг/см"});
    if (trace) trace->BeginStep({"h0^2·k2·Rbt·b = ", depthSquared, "·", concreteTerm});
    const Ext product = depthSquared * concreteTerm;
    if (trace) trace->EndStep({product, " кг·см"});
    if (trace) trace->BeginStep({"2·h0 = 2·", depth});
    const Ext sectionLength = Ext(2) * depth;
    if (trace) trace->EndStep({sectionLength, " см"});
    if (trace) {
      trace->BeginStep({"Q2 = h0^2·k2·Rbt·b/(2·h0) = ", product, "/", sectionLength},
                       {"2·h0 = ", sectionLength});
    }
    const double atEndOfSection = common::Store(product / sectionLength);
    const std::string atEndOfSectionText = common::FormatNumber(atEndOfSection, 3, 1, separators);

    std::vector<std::string> lines{
        "максимальная поперечная сила у грани опоры " + atSupportFaceText + "кг",
        "максимальная поперечная сила в конце сечения (2h0) " + atEndOfSectionText + "кг",
        "",
    };
    lines = common::WithWarnings(std::move(lines),
                                 ConcreteShearByCode(concreteClass, width, h0, kind, atSupportFace,
                                                     atEndOfSection, separators, codeLine, trace));
    lines = common::WithWarnings(std::move(lines), InputWarnings({}, {width, h0}));
    if (trace) {
      trace->EndStep({atEndOfSectionText, " кг"});
      trace->SetResult(lines);
    }
    return lines;
  });
}

}  // namespace slantcalc
