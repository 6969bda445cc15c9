// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/stirrups.h"

#include <cmath>

#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "slantcalc/code_limits.h"
#include "slantcalc/current_code_stirrups.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

using common::Ext;
using std::string_view_literals::operator""sv;

// However many stirrups there are, the concrete strip between inclined sections crushes at
// 0.3 Rb b h0.
constexpr double kStripFactor = 0.3;

// None without a concrete class, or where the product is no positive force.
std::optional<double> StripLimit(double concreteClass, Ext b, Ext depth) {
  const std::optional<double> rb = FindRb(concreteClass);
  if (!rb) return std::nullopt;
  const std::optional<double> limit =
      WarningValue([&] { return common::Store(Ext(kStripFactor) * *rb * b * depth); });
  if (!limit || !(*limit > 0)) return std::nullopt;
  return limit;
}

std::string StripLimitText(double limit, const common::Separators& separators) {
  return "больше предела по бетонной полосе " +
         common::FormatNumber(kStripFactor, 3, 1, separators) +
         "·Rb·b·h0 = " + common::FormatNumber(limit, 3, 1, separators) + " кг";
}

// The strip's ceiling on the sheet, checked against `force` («Q = 19 316,9 кг»): its formula
// with the numbers put in, and whether it holds; without a concrete class, that it needs one.
void AddStripCheck(common::CalculationTrace& trace, const std::string& force, bool exceeds,
                   bool concretePicked, std::optional<double> limit) {
  using common::SheetText;
  const SheetText factor = SheetText::Printed(kStripFactor, 1);
  const char* title = "Бетонная полоса между наклонными сечениями: ";
  if (!concretePicked) {
    trace.AddCheck({title, factor, "·Rb·b·h0: для проверки нужен класс бетона, он не выбран"});
    return;
  }
  const std::string numbers = trace.WithNumbers("Rb·b·h0");
  if (!limit) {
    trace.AddCheck({title, factor, "·Rb·b·h0 = ", factor, "·", numbers,
                    ": предел не положителен, проверка не проводится"});
    return;
  }
  trace.AddCheck({title, force, exceeds ? " > " : " <= ", factor, "·Rb·b·h0 = ", factor, "·",
                  numbers, " = ", SheetText::Printed(*limit, 1), " кг", CheckVerdict(!exceeds)});
}

// The closed form Q = sqrt(8 Rbt b h0^2 qsw) is the least of Qb + Qsw over the projection
// c0 = sqrt(2 Rbt b h0^2 / qsw), which the design code takes at most 2 h0: beyond it the formula
// counts on more concrete than the section has.
void AddProjectionCheck(common::CalculationTrace& trace, Ext rbt, Ext b, Ext depth,
                        Ext stirrupTerm) {
  const std::optional<double> c0 = WarningValue([&] {
    return common::Store(common::Sqrt(Ext(2) * rbt * b * (depth * depth) / stirrupTerm));
  });
  const std::optional<double> twice = WarningValue([&] { return common::Store(Ext(2) * depth); });
  if (!c0 || !twice || !(rbt.value() > 0) || !(stirrupTerm.value() > 0)) {
    trace.AddCheck(
        {"Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw): при Rbt, qsw <= 0 "
         "не определена, проверка не проводится"});
    return;
  }
  const bool beyond = *c0 > *twice;
  trace.AddCheck({"Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw) = sqrt(",
                  trace.WithNumbers("2·Rbt·b·h0^2/qsw"), ") = ", common::SheetText::Printed(*c0, 1),
                  " см", beyond ? " > " : " <= ", "2·h0 = ", common::SheetText::Printed(*twice, 1),
                  " см", beyond ? ": формула метода здесь завышает Q" : CheckVerdict(true)});
}

// The first line of an entry: the inputs as typed. Literals are appended as views, whose length
// is known when compiled.
std::string ClassesText(std::string_view concreteClass, std::string_view rebarClass) {
  return std::string("Класс бетона В")
      .append(concreteClass)
      .append(" Класс арматуры А"sv)
      .append(rebarClass);
}

std::string CheckInputsLine(std::string_view concreteClass, std::string_view rebarClass,
                            std::string_view step, std::string_view area, std::string_view width,
                            std::string_view h0) {
  return ClassesText(concreteClass, rebarClass)
      .append("C1, "sv)
      .append("площадь "sv)
      .append(area)
      .append(" см2,"sv)
      .append(" шаг "sv)
      .append(step)
      .append("см,"sv)
      .append(" сечение "sv)
      .append(width)
      .append("x"sv)
      .append(h0);
}

std::string SelectInputsLine(std::string_view concreteClass, std::string_view rebarClass,
                             std::string_view step, std::string_view force, std::string_view width,
                             std::string_view h0) {
  return ClassesText(concreteClass, rebarClass)
      .append("C1 "sv)
      .append(", шаг "sv)
      .append(step)
      .append("см, "sv)
      .append("сечение "sv)
      .append(width)
      .append("x"sv)
      .append(h0)
      .append(" Поперечная сила "sv)
      .append(force)
      .append("кг"sv);
}

}  // namespace

// Q = sqrt(h0^2 * (8 Rbt b) * (Rsw A / s)) checks a section; solved for A it selects the
// stirrups. Each partial product is a named step so that a fault comes from the step that
// causes it, in the order the formula is written.
std::vector<std::string> StirrupShear(std::string_view concreteClass, std::string_view rebarClass,
                                      std::string_view step, std::string_view areaOrForce,
                                      std::string_view width, std::string_view h0, SectionMode mode,
                                      const common::Separators& separators,
                                      common::CalculationTrace* trace, CodeLine codeLine) {
  using common::ReadInput;
  using common::Step;
  return common::Traced(trace, [&] {
    const bool check = mode == SectionMode::Check;
    if (trace) {
      StartSheet(*trace, "Хомуты", separators);
      trace->AddInput({"Режим работы: ", check ? "проверка сечения" : "подбор сечения"});
    }
    const double concrete = ReadClass(trace, "Класс бетона", "B", concreteClass);
    const double rebar = ReadClass(trace, "Класс арматуры", "A", rebarClass);
    const common::FieldText stepText = ReadInput(trace, "s", "шаг хомутов", "см", step);
    const common::FieldText givenText =
        check ? ReadInput(trace, "A", "площадь хомутов на шаге", "см2", areaOrForce)
              : ReadInput(trace, "Q", "поперечная сила", "кг", areaOrForce);
    const common::FieldText widthText = ReadInput(trace, "b", "ширина сечения", "см", width);
    const common::FieldText depthText = ReadInput(trace, "h0", "рабочая высота сечения", "см", h0);
    const Ext s = stepText.value;
    const Ext given = givenText.value;
    const Ext b = widthText.value;
    const Ext depth = depthText.value;
    // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
    const std::optional<double> concreteStrength = FindRbt(concrete);
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rbt = concreteStrength.value_or(0);
    const Ext rsw = rebarStrength.value_or(0);
    const std::optional<double> stripLimit = StripLimit(concrete, b, depth);
    const StirrupTexts texts{concreteClass, rebarClass, step, areaOrForce, width, h0};
    const auto warnings = [&] {
      return InputWarnings({!concreteStrength, !rebarStrength},
                           {stepText, givenText, widthText, depthText});
    };

    if (trace) {
      AddStrength(*trace, "Rbt", StrengthKind::Rbt, "бетон класса B", concreteClass, concrete,
                  "бетон: класс не выбран, принимается 0", true);
      AddStrength(*trace, "Rsw", StrengthKind::Rsw, "арматура класса A", rebarClass, rebar,
                  "арматура: класс не выбран, принимается 0", true);
      AddStrength(*trace, "Rb", StrengthKind::Rb, "бетон класса B", concreteClass, concrete,
                  "бетон: класс не выбран", false);
    }

    // h0^2 * (8 Rbt b), in both modes; the selection squares its force first.
    const auto concreteProduct = [&] {
      const Ext depthSquared = Step(trace, "h0^2 = h0·h0", "см2", [&] { return depth * depth; });
      const Ext concreteTerm = Step(trace, "8·Rbt·b", "кг/см", [&] { return Ext(8) * rbt * b; });
      return Step(trace, "h0^2·8·Rbt·b", "кг·см", [&] { return depthSquared * concreteTerm; });
    };

    if (check) {
      const Ext product = concreteProduct();
      const Ext stirrupTerm =
          Step(trace, "qsw = Rsw·A/s", "кг/см", [&] { return rsw * given / s; });
      const double force = common::StoredStep(trace, "Q = sqrt(h0^2·8·Rbt·b·qsw)", "кг", 1,
                                              [&] { return common::Sqrt(product * stirrupTerm); });
      const bool exceedsStrip = stripLimit && force > *stripLimit;
      std::vector<std::string> lines{
          CheckInputsLine(concreteClass, rebarClass, step, areaOrForce, width, h0),
          "Поперечная сила   " + common::FormatNumber(force, 3, 1, separators) + " кг",
      };
      if (exceedsStrip) {
        lines.push_back(kWarning + StripLimitText(*stripLimit, separators));
      }
      lines.emplace_back();
      lines = common::WithWarnings(std::move(lines),
                                   StirrupsByCode(texts, mode, force, separators, codeLine, trace));
      lines = common::WithWarnings(std::move(lines), warnings());
      if (trace) {
        trace->SetResult(lines);
        AddStripCheck(*trace, trace->Join({"Q = ", common::SheetText::Printed(force, 1), " кг"}),
                      exceedsStrip, concreteStrength.has_value(), stripLimit);
        AddProjectionCheck(*trace, rbt, b, depth, stirrupTerm);
      }
      return lines;
    }

    const Ext forceSquared = Step(trace, "Q^2 = Q·Q", "кг2", [&] { return given * given; });
    const Ext product = concreteProduct();
    const Ext stirrupTerm =
        Step(trace, "qsw = Q^2/(h0^2·8·Rbt·b)", "кг/см", [&] { return forceSquared / product; });
    const Ext perStep = Step(trace, "qsw·s", "кг", [&] { return stirrupTerm * s; });
    const double area =
        common::StoredStep(trace, "A = qsw·s/Rsw", "см2", 3, [&] { return perStep / rsw; });
    std::vector<std::string> lines{
        SelectInputsLine(concreteClass, rebarClass, step, areaOrForce, width, h0),
        "Площадь сечения хомутов " + common::FormatNumber(area, 3, 3, separators) + " см2",
    };
    // More stirrups cannot help a force that crushes the strip itself.
    const bool exceedsStrip = stripLimit && std::fabs(given.value()) > *stripLimit;
    if (exceedsStrip) {
      lines.push_back(std::string(kWarning)
                          .append("сила ")
                          .append(StripLimitText(*stripLimit, separators))
                          .append(", хомуты не помогут"));
    }
    lines.emplace_back();
    lines = common::WithWarnings(std::move(lines),
                                 StirrupsByCode(texts, mode, area, separators, codeLine, trace));
    lines = common::WithWarnings(std::move(lines), warnings());
    if (trace) {
      trace->SetResult(lines);
      AddStripCheck(*trace, trace->Join({"|Q| = ", std::fabs(given.value()), " кг"}), exceedsStrip,
                    concreteStrength.has_value(), stripLimit);
      AddProjectionCheck(*trace, rbt, b, depth, stirrupTerm);
    }
    return lines;
  });
}

}  // namespace slantcalc
