// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_concrete_shear.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;

constexpr long double kPhiB2 = 1.5L;
constexpr long double kUpperFactor = 2.5L;
constexpr long double kLowerFactor = 0.5L;

}  // namespace

ConcreteShearCode ConcreteShearByCodeValues(Ext rbt, Ext b, Ext h0) {
  ConcreteShearCode code;
  code.upper = common::Store(Ext(kUpperFactor) * rbt * b * h0);
  code.atTwoH0 = common::Store(Ext(kPhiB2) * rbt * b * h0 * h0 / (Ext(2) * h0));
  code.atLeast = common::Store(Ext(kLowerFactor) * rbt * b * h0);
  return code;
}

std::vector<std::string> ConcreteShearByCode(std::string_view concreteClass, std::string_view width,
                                             std::string_view h0, ElementKind kind,
                                             double methodAtSupportFace,
                                             double methodAtEndOfSection,
                                             const common::Separators& separators,
                                             CodeLine codeLine, common::CalculationTrace* trace) {
  if (codeLine == CodeLine::Off && !trace) return {};
  CodeSection section(trace);
  std::optional<std::string> line;
  try {
    const std::optional<CodeStrength> rbtRow = CodeRbt(common::ReadNumber(concreteClass));
    section.AddStrength("Rbt", "бетон класса B", concreteClass, rbtRow, "бетон: класс не выбран");
    const Ext b = common::ReadNumber(width);
    const Ext depth = common::ReadNumber(h0);
    if (!rbtRow) {
      section.NotMade("класс бетона не выбран");
    } else if (!(b.value() > 0 && depth.value() > 0) || !std::isfinite(b.value()) ||
               !std::isfinite(depth.value())) {
      section.NotMade("ширина и h0 должны быть больше нуля");
    } else {
      const Ext rbt = rbtRow->KgfPerCm2();
      const ConcreteShearCode code = ConcreteShearByCodeValues(rbt, b, depth);
      const SheetText upper = SheetText::Printed(code.upper, 1);
      const SheetText atTwoH0 = SheetText::Printed(code.atTwoH0, 1);
      section.Add({"Qb не более ", SheetText::Printed(kUpperFactor, 1), "·Rbt·b·h0 = ",
                   SheetText::Printed(kUpperFactor, 1), "·", rbt, "·", b, "·", depth, " = ", upper,
                   " кг, достигается при C <= ", SheetText::Printed(0.6, 1), "·h0 (8.57)"});
      section.Add({"При C = 2·h0: Qb = ", SheetText::Printed(kPhiB2, 1), "·Rbt·b·h0^2/(2·h0) = ",
                   SheetText::Printed(0.75, 2), "·Rbt·b·h0 = ", SheetText::Printed(0.75, 2), "·",
                   rbt, "·", b, "·", depth, " = ", atTwoH0, " кг (8.57)"});
      section.Add({"При C >= 3·h0: Qb = ", SheetText::Printed(kLowerFactor, 1),
                   "·Rbt·b·h0 = ", SheetText::Printed(kLowerFactor, 1), "·", rbt, "·", b, "·",
                   depth, " = ", SheetText::Printed(code.atLeast, 1), " кг (8.57)"});
      section.Add({"По СП 63.13330.2018 эти значения одни и те же для сплошных плит и для балок"});
      if (kind == ElementKind::BeamOrRib) {
        section.Add(
            {"Для балок и ребер (10.3.13): в балках высотой 150 мм и более хомуты "
             "ставятся и там, где поперечную силу воспринимает один бетон, с шагом не "
             "более ",
             SheetText::Printed(0.75, 2), "·h0 и не более 500 мм"});
      }
      section.Compare(
          {"у грани опоры ", SheetText::Printed(methodAtSupportFace, 1),
           " кг, в конце сечения (2h0) ", SheetText::Printed(methodAtEndOfSection, 1), " кг"},
          {"Qb не более ", upper, " кг", section.Ratio(code.upper, methodAtSupportFace),
           ", при C = 2h0 ", atTwoH0, " кг", section.Ratio(code.atTwoH0, methodAtEndOfSection)});
      if (CodeLessFavourable(code.upper, methodAtSupportFace, 1, true) ||
          CodeLessFavourable(code.atTwoH0, methodAtEndOfSection, 1, true)) {
        line = CodeWarning("Qb не более " + common::FormatNumber(code.upper, 3, 1, separators) +
                           " кг, при C = 2h0 " +
                           common::FormatNumber(code.atTwoH0, 3, 1, separators) + " кг");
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
