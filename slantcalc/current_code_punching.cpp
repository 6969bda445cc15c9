// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_punching.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;
using common::Step;

// 8.91: the reinforcement counts with 0.8 of its force; it counts at all only from 0.25 Fb,ult on,
// and the slab takes at most 2 Fb,ult in all (both the text of 8.1.48). The steps' formulas write
// these as they are.
constexpr long double kReinforcementShare = 0.8L;
constexpr long double kLeastShare = 0.25L;
constexpr long double kCeiling = 2;
// Two decimals: qsw and Asw,СП are rounded up to hundredths, so 3.125 becomes 3.13, and the
// comparison with the method's area is made at that precision.
constexpr int kDecimals = 2;

// What the method gave, for the comparison.
std::string MethodText(const CodeSection& section, std::optional<double> methodArea) {
  // An empty `methodArea` means the method found no transverse reinforcement needed.
  if (!methodArea) return "поперечная арматура не требуется";
  return section.Join({"площадь ", SheetText::Printed(*methodArea, kDecimals), " см2"});
}

// The reinforcement where F lies between Fb,ult and 2 Fb,ult: the force it takes, the intensity
// to choose bars by and, with Rsw, the total area along the contour.
std::optional<std::string> AddReinforcement(CodeSection& section, Ext f, Ext um, Ext fbUlt,
                                            std::optional<Ext> rsw,
                                            std::optional<double> methodArea,
                                            std::string_view rebarClassNote, bool a300,
                                            const common::Separators& separators) {
  common::CalculationTrace* trace = section.trace();
  // This is found outside the step so that it is known without a trace too, and is the same test
  // as inside the step, negated. With Fb,ult = 1000 and F = 1200, the excess 200 is not above 250,
  // so the floor governs; a tie also goes to the floor.
  const bool leastGoverns = !((f - fbUlt).value() > (Ext(kLeastShare) * fbUlt).value());
  const Ext force =
      Step(trace, "Fsw,ult = max(F - Fb,ult; 0.25·Fb,ult)", "кг (8.90, 8.91, п. 8.1.48)", [&] {
        const Ext excess = f - fbUlt;
        const Ext least = Ext(kLeastShare) * fbUlt;
        return excess.value() > least.value() ? excess : least;
      });
  // Only where the floor set Fsw,ult is it noted, both here and at the end of the entry's line.
  if (leastGoverns) {
    section.Add({"F - Fb,ult <= ", SheetText::Printed(static_cast<double>(kLeastShare), 2),
                 "·Fb,ult: арматура учитывается при Fsw,ult не менее ",
                 SheetText::Printed(static_cast<double>(kLeastShare), 2),
                 "·Fb,ult (п. 8.1.48), площадь задана этим минимумом"});
  }
  // With Fsw,ult = 250 kgf and um = 100 cm: 250/(0.8·100) = 3.125, rounded up to 3.13 kgf/cm.
  const double qsw = RoundedUp(Step(trace, "qsw = Fsw,ult/(0.8·um)", "кг/см (8.91)",
                                    [&] { return force / (Ext(kReinforcementShare) * um); }),
                               kDecimals);
  section.Add({"С округлением вверх qsw = ", SheetText::Printed(qsw, kDecimals),
               " кг/см: по ней подбираются стержни на шаге (8.92)"});
  // Fb,ult is formatted from its stored value, to one decimal; it appears only in the warning for
  // a missing Rsw.
  const std::string fb = common::FormatNumber(common::Store(fbUlt), 3, 1, separators);
  // Without Rsw the area cannot be found. If the method gave an area, both agree that
  // reinforcement is needed, so only an A300 class yields a line. If the method needed none, the
  // code's need is itself the warning.
  if (!rsw) {
    section.Add({"Площадь поперечной арматуры не определяется: ", rebarClassNote});
    section.Compare({MethodText(section, methodArea)},
                    {"Fb,ult = ", SheetText::Printed(common::Store(fbUlt), 1),
                     " кг, нужна поперечная арматура"});
    if (methodArea) return a300 ? std::optional(CodeNotChecked(kA300NotInCode)) : std::nullopt;
    return CodeWarning("Fb,ult = " + fb + " кг, нужна поперечная арматура; " +
                       std::string(rebarClassNote));
  }
  // The area comes from the unrounded Fsw,ult, not from the rounded qsw, so the two roundings stay
  // independent.
  const double area = RoundedUp(Step(trace, "Asw,СП = Fsw,ult/(0.8·Rsw,СП)", "см2",
                                     [&] { return force / (Ext(kReinforcementShare) * *rsw); }),
                                kDecimals);
  section.Add({"С округлением вверх Asw,СП = ", SheetText::Printed(area, kDecimals),
               " см2: суммарная площадь поперечных стержней по всему контуру в полосе от площади "
               "нагружения до h0 от нее, расставленных равномерно"});
  section.Compare({MethodText(section, methodArea)},
                  {"площадь ", SheetText::Printed(area, kDecimals), " см2",
                   methodArea ? section.Ratio(area, *methodArea) : std::string()});
  // With a method area, a line is returned only where CodeLessFavourable finds the code's area
  // less favourable at two decimals. Without one, the code's need for reinforcement always yields
  // the line below.
  if (methodArea && !CodeLessFavourable(area, *methodArea, kDecimals, false)) {
    return std::nullopt;
  }
  std::string line = "площадь поперечного армирования по всему контуру " +
                     common::FormatNumber(area, 3, kDecimals, separators) +
                     " см2 (qsw = " + common::FormatNumber(qsw, 3, kDecimals, separators) +
                     " кг/см";
  if (leastGoverns) {
    line += "; не менее " +
            common::FormatNumber(static_cast<double>(kLeastShare), 3, 2, separators) +
            "·Fb,ult, п. 8.1.48";
  }
  return CodeWarning(line + ")");
}

}  // namespace

// Reads the inputs, stops early where the concrete class or a dimension is missing, and finds
// Fb,ult. It then takes one of three branches by F: no reinforcement, reinforcement within 2
// Fb,ult, or beyond help. The not-checked list follows in every branch that gets that far.
std::vector<std::string> PunchingByCode(std::string_view concreteClass, std::string_view rebarClass,
                                        std::string_view force, std::string_view perimeterHalfSum,
                                        std::string_view h0, std::optional<double> methodArea,
                                        const common::Separators& separators, CodeLine codeLine,
                                        common::CalculationTrace* trace) {
  return CodeCheck(codeLine, trace, [&](CodeSection& section) -> std::optional<std::string> {
    const double rebar = common::ReadNumber(rebarClass);
    // Only a class read as exactly 300 is treated as the one the code lacks; any other missing Rsw
    // reads as a class not chosen.
    const bool a300 = rebar == 300;
    const char* rebarNote = a300 ? kA300NotInCode : "класс арматуры не выбран";
    const std::optional<Ext> rbt =
        section.AddStrength("Rbt,СП", "бетон класса B", concreteClass,
                            CodeRbt(common::ReadNumber(concreteClass)), "бетон: класс не выбран");
    // A missing Rsw does not stop the check here; it matters only where reinforcement is needed,
    // so with F <= Fb,ult the section is completed without it.
    const std::optional<Ext> rsw =
        section.AddStrength("Rsw,СП", "арматура класса A", rebarClass, CodeRsw(rebar),
                            a300 ? kRebarNotInCode : "арматура: класс не выбран");
    const Ext f = common::ReadNumber(force);
    const Ext um = common::ReadNumber(perimeterHalfSum);
    const Ext depth = common::ReadNumber(h0);
    if (!rbt) {
      section.NotMade("класс бетона не выбран");
      return std::nullopt;
    }
    // F only has to be finite: zero or a negative force passes and falls into the branch where no
    // reinforcement is needed.
    if (!Positive(um) || !Positive(depth) || !std::isfinite(f.value())) {
      section.NotMade("периметр и h0 должны быть больше нуля");
      return std::nullopt;
    }
    common::CalculationTrace* trace = section.trace();
    section.Add({"u — периметр расчетного контура на ", SheetText::Printed(0.5, 1),
                 "·h0 от площади нагружения, принят равным полусумме периметров um"});
    // With Rbt = 10 kgf/cm2, um = 100 cm and h0 = 20 cm, Fb,ult = 20000 kgf.
    const Ext fbUlt =
        Step(trace, "Fb,ult = Rbt,СП·um·h0", "кг (8.88, 8.89)", [&] { return *rbt * um * depth; });
    std::optional<std::string> line;
    // The negated comparison counts F equal to Fb,ult as enough; here `line` stays empty, so the
    // entry gets no line.
    if (!(f.value() > fbUlt.value())) {
      section.Add({"F <= Fb,ult: поперечная арматура не требуется (8.87)"});
      section.Compare({MethodText(section, methodArea)}, {"поперечная арматура не требуется"});
    } else {
      section.Add({"F > Fb,ult: нужна поперечная арматура (8.87)"});
      const Ext ceiling =
          Step(trace, "2·Fb,ult", "кг (п. 8.1.48)", [&] { return Ext(kCeiling) * fbUlt; });
      // Above 2 Fb,ult the warning is given whatever the method found, since no area can satisfy
      // the code.
      if (f.value() > ceiling.value()) {
        section.Add({"F > 2·Fb,ult: поперечной арматурой прочность не обеспечить (п. 8.1.48)"});
        section.Compare({MethodText(section, methodArea)}, {"сила больше 2·Fb,ult"});
        line = CodeWarning("сила больше 2·Fb,ult = " +
                           common::FormatNumber(common::Store(ceiling), 3, 1, separators) +
                           " кг, поперечной арматурой прочность на продавливание не обеспечить");
      } else {
        line =
            AddReinforcement(section, f, um, fbUlt, rsw, methodArea, rebarNote, a300, separators);
      }
    }
    // These notes are added after every branch, so each completed section ends with the same list
    // of what the check leaves out.
    section.Add(
        {"Не проверяются: конструктивные требования 10.3.17 (шаг не более h0/3 и не "
         "более 300 мм, первые стержни на h0/3 ... h0/2 от площади нагружения, зона "
         "шириной не менее ",
         SheetText::Printed(1.5, 1),
         "·h0), расчет за пределами армированной зоны (п. 8.1.48), моменты (пп. 8.1.49, "
         "8.1.50)"});
    section.Add({kNotChecked,
                 "площадка нагружения у края или угла плиты: два варианта расчетного контура, "
                 "в расчет — меньшая несущая способность (п. 8.1.46, рис. 8.11 б, в)"});
    section.Add(
        {kNotChecked, "отверстия на расстоянии менее 6h от площадки нагружения (п. 8.1.46)"});
    section.Add({kNotChecked,
                 "F за вычетом нагрузок, действующих в пределах основания пирамиды продавливания "
                 "(п. 8.1.46)"});
    section.Add({kNotChecked, "h0 = ", SheetText::Printed(0.5, 1),
                 "·(h0x + h0y): принята h0 с вкладки (п. 8.1.47)"});
    section.Add(
        {kNotChecked, "крестообразное расположение поперечной арматуры (п. 8.1.48, рис. 8.11 г)"});
    section.AddConcreteNotChecked();
    return line;
  });
}

}  // namespace slantcalc
