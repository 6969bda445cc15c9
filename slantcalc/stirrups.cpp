#include "slantcalc/stirrups.h"

#include <cmath>

#include "common/extended.h"
#include "common/history_warnings.h"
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
                   double concreteClass, Ext b, Ext depth, std::optional<double> limit) {
  using common::SheetText;
  const SheetText factor = SheetText::Printed(kStripFactor, 1);
  const char* title = "Бетонная полоса между наклонными сечениями: ";
  const std::optional<double> rb = FindRb(concreteClass);
  if (!rb) {
    trace.AddCheck({title, factor, "·Rb·b·h0: для проверки нужен класс бетона, он не выбран"});
    return;
  }
  if (!limit) {
    trace.AddCheck({title, factor, "·Rb·b·h0 = ", factor, "·", *rb, "·", b, "·", depth,
                    ": предел не положителен, проверка не проводится"});
    return;
  }
  trace.AddCheck({title, force, exceeds ? " > " : " <= ", factor, "·Rb·b·h0 = ", factor, "·", *rb,
                  "·", b, "·", depth, " = ", SheetText::Printed(*limit, 1), " кг",
                  CheckVerdict(!exceeds)});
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
  return common::Traced(trace, [&] {
    const bool check = mode == SectionMode::Check;
    if (trace) {
      StartSheet(*trace, "Хомуты", separators);
      trace->AddInput({"Режим работы: ", check ? "проверка сечения" : "подбор сечения"});
    }
    const double concrete = common::ReadInput("Класс бетона B", concreteClass, trace);
    const double rebar = common::ReadInput("Класс арматуры A", rebarClass, trace);
    const Ext s = common::ReadInput("Шаг (см)", step, trace);
    const Ext given =
        common::ReadInput(check ? "Площадь (см2)" : "Поперечная сила (кг)", areaOrForce, trace);
    const Ext b = common::ReadInput("Ширина сечения (см)", width, trace);
    const Ext depth = common::ReadInput("h0 (см)", h0, trace);
    // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
    const std::optional<double> concreteStrength = FindRbt(concrete);
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rbt = concreteStrength.value_or(0);
    const Ext rsw = rebarStrength.value_or(0);
    const std::optional<double> stripLimit = StripLimit(concrete, b, depth);
    const StirrupTexts texts{concreteClass, rebarClass, step, areaOrForce, width, h0};
    const auto warnings = [&] {
      return InputWarnings({!concreteStrength, !rebarStrength}, {step, areaOrForce, width, h0});
    };

    if (trace) {
      AddStrength(*trace, "Rbt", "бетон класса B", concreteClass, concreteStrength,
                  "бетон: класс не выбран, принимается 0");
      AddStrength(*trace, "Rsw", "арматура класса A", rebarClass, rebarStrength,
                  "арматура: класс не выбран, принимается 0");
      AddStrength(*trace, "Rb", "бетон класса B", concreteClass, FindRb(concrete),
                  "бетон: класс не выбран");
    }

    // h0^2 * (8 Rbt b), in both modes; the selection squares its force first.
    const auto concreteProduct = [&] {
      if (trace) trace->BeginStep({"h0^2 = h0·h0 = ", depth, "·", depth});
      const Ext depthSquared = depth * depth;
      if (trace) trace->EndStep({depthSquared, " см2"});
      if (trace) trace->BeginStep({"8·Rbt·b = 8·", rbt, "·", b});
      const Ext concreteTerm = Ext(8) * rbt * b;
      if (trace) trace->EndStep({concreteTerm, " кг/см"});
      if (trace) {
        trace->BeginStep({"h0^2·8·Rbt·b = ", depthSquared, "·", concreteTerm});
      }
      const Ext product = depthSquared * concreteTerm;
      if (trace) trace->EndStep({product, " кг·см"});
      return product;
    };

    if (check) {
      const Ext product = concreteProduct();
      if (trace) {
        trace->BeginStep({"qsw = Rsw·A/s = ", rsw, "·", given, "/", s}, {"s = ", s});
      }
      const Ext stirrupTerm = rsw * given / s;
      if (trace) trace->EndStep({stirrupTerm, " кг/см"});
      if (trace) {
        trace->BeginStep({"Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt(", product, "·", stirrupTerm, ")"});
      }
      const double force = common::Store(common::Sqrt(product * stirrupTerm));
      if (trace) trace->EndStep({common::SheetText::Printed(force, 1), " кг"});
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
        AddStripCheck(*trace, trace->Join({"Q = ", common::SheetText::Printed(force, 1), " кг"}),
                      exceedsStrip, concrete, b, depth, stripLimit);
        trace->SetResult(lines);
      }
      return lines;
    }

    if (trace) trace->BeginStep({"Q^2 = Q·Q = ", given, "·", given});
    const Ext forceSquared = given * given;
    if (trace) trace->EndStep({forceSquared, " кг2"});
    const Ext product = concreteProduct();
    if (trace) {
      trace->BeginStep({"Q^2/(h0^2·8·Rbt·b) = ", forceSquared, "/", product},
                       {"h0^2·8·Rbt·b = ", product});
    }
    const Ext ratio = forceSquared / product;
    if (trace) trace->EndStep({ratio, " кг/см"});
    if (trace) trace->BeginStep({"Q^2/(h0^2·8·Rbt·b)·s = ", ratio, "·", s});
    const Ext perStep = ratio * s;
    if (trace) trace->EndStep({perStep, " кг"});
    if (trace) trace->BeginStep({"A = ", perStep, "/Rsw = ", perStep, "/", rsw}, {"Rsw = ", rsw});
    const double area = common::Store(perStep / rsw);
    if (trace) trace->EndStep({common::SheetText::Printed(area, 3), " см2"});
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
      AddStripCheck(*trace, trace->Join({"|Q| = ", std::fabs(given.value()), " кг"}), exceedsStrip,
                    concrete, b, depth, stripLimit);
      trace->SetResult(lines);
    }
    return lines;
  });
}

}  // namespace slantcalc
