// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_concrete_shear.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;
using common::StoredStep;

// 8.57: Qb = 1.5 Rbt b h0^2 / C within 0.5 ... 2.5 Rbt b h0; the steps' formulas write these
// factors as they are.
constexpr long double kPhiB2 = 1.5L;
// The step formulas below spell 1.5, 2.5 and 0.5 as literal text, so a change to these constants
// must be made in those strings too.
constexpr long double kUpperFactor = 2.5L;
constexpr long double kLowerFactor = 0.5L;

}  // namespace

// Reads the raw texts again with ReadNumber rather than taking the method's parsed values. The
// method's results reach it only as the two doubles passed in.
std::vector<std::string> ConcreteShearByCode(std::string_view concreteClass, std::string_view width,
                                             std::string_view h0, ElementKind kind,
                                             double methodAtSupportFace,
                                             double methodAtEndOfSection,
                                             const common::Separators& separators,
                                             CodeLine codeLine, common::CalculationTrace* trace) {
  // Each nullopt return leaves the entry without a line, while the section still states why.
  return CodeCheck(codeLine, trace, [&](CodeSection& section) -> std::optional<std::string> {
    const std::optional<Ext> rbt =
        section.AddStrength("Rbt,СП", "бетон класса B", concreteClass,
                            CodeRbt(common::ReadNumber(concreteClass)), "бетон: класс не выбран");
    const Ext b = common::ReadNumber(width);
    const Ext depth = common::ReadNumber(h0);
    // Rbt is tested before the sizes, so a missing class is the only reason given even when b or
    // h0 is also zero.
    if (!rbt) {
      section.NotMade("класс бетона не выбран");
      return std::nullopt;
    }
    // Positive rejects zero, negatives, NaN and infinities, so the division by 2·h0 below never
    // sees h0 = 0.
    if (!Positive(b) || !Positive(depth)) {
      section.NotMade("ширина и h0 должны быть больше нуля");
      return std::nullopt;
    }
    section.Add({"Qb = ", SheetText::Printed(static_cast<double>(kPhiB2), 1),
                 "·Rbt,СП·b·h0^2/C, не более Qb,max и не менее Qb,min (8.57)"});
    // Worked for B20 with Rbt,СП ≈ 9.17431, b = 20 and h0 = 40: Qb,max = 2.5·9.17431·800 ≈ 18348.6
    // kg, Qb,2h0 = 1.5·9.17431·400 ≈ 5504.6 kg and Qb,min ≈ 3669.7 kg.
    const double upper = StoredStep(trace, "Qb,max = 2.5·Rbt,СП·b·h0", "кг (8.57)", 1,
                                    [&] { return Ext(kUpperFactor) * *rbt * b * depth; });
    section.Add({"Qb,max достигается при C <= ", SheetText::Printed(0.6, 1), "·h0"});
    // Written as the code writes it, not simplified to 0.75 Rbt b h0.
    const double atTwoH0 =
        StoredStep(trace, "Qb,2h0 = 1.5·Rbt,СП·b·h0^2/(2·h0)", "кг (8.57)", 1,
                   [&] { return Ext(kPhiB2) * *rbt * b * depth * depth / (Ext(2) * depth); });
    const double least =
        common::Store(common::Step(trace, "Qb,min = 0.5·Rbt,СП·b·h0", "кг (8.57)",
                                   [&] { return Ext(kLowerFactor) * *rbt * b * depth; }));
    section.Add({"Qb,2h0 при C = 2·h0; Qb,min при C >= 3·h0"});
    section.Add({"По СП 63.13330.2018 эти значения одни и те же для сплошных плит и для балок"});
    section.Add(
        {"Сравнивается поперечная сила в конце наклонного сечения при наиболее опасной проекции "
         "C (п. 8.1.33): сила методики у грани опоры — с Qb,max, в конце сечения (2h0) — с "
         "Qb,2h0 и с Qb,min"});
    // Only beams and ribs get the stirrup spacing note; the figures above do not depend on the
    // kind.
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
        {"Qb не более ", SheetText::Printed(upper, 1), " кг",
         section.Ratio(upper, methodAtSupportFace), ", при C = 2h0 ",
         SheetText::Printed(atTwoH0, 1), " кг", section.Ratio(atTwoH0, methodAtEndOfSection),
         ", при C >= 3h0 ", SheetText::Printed(least, 1), " кг",
         section.Ratio(least, methodAtEndOfSection)});
    AddShearNotChecked(section);
    // A warning appears only if a code figure, rounded to one decimal, is below its method figure.
    // With the worked numbers and a method Q2 of 4320, Qb,min = 3669.7 is lower, so the entry
    // gains the line.
    if (!CodeLessFavourable(upper, methodAtSupportFace, 1, true) &&
        !CodeLessFavourable(atTwoH0, methodAtEndOfSection, 1, true) &&
        !CodeLessFavourable(least, methodAtEndOfSection, 1, true)) {
      return std::nullopt;
    }
    // The entry's figures use FormatNumber with the window's separators, not SheetText as the
    // sheet does.
    const auto kg = [&](double value) { return common::FormatNumber(value, 3, 1, separators); };
    return CodeWarning("Qb не более " + kg(upper) + " кг; при C = 2h0 " + kg(atTwoH0) +
                       " кг; при C >= 3h0 " + kg(least) + " кг");
  });
}

}  // namespace slantcalc
