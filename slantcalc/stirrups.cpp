#include "slantcalc/stirrups.h"

#include <cmath>

#include "common/extended.h"
#include "slantcalc/code_limits.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

using common::Ext;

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

}  // namespace

// Q = sqrt(h0^2 * (8 Rbt b) * (Rsw A / s)) checks a section; solved for A it selects the
// stirrups. Each partial product is a named step so that a fault comes from the step that
// causes it, in the order the formula is written.
std::vector<std::string> StirrupShear(std::string_view concreteClass, std::string_view rebarClass,
                                      std::string_view step, std::string_view areaOrForce,
                                      std::string_view width, std::string_view h0, SectionMode mode,
                                      const common::Separators& separators) {
  const double concrete = common::ReadNumber(concreteClass);
  const double rebar = common::ReadNumber(rebarClass);
  const Ext s = common::ReadNumber(step);
  const Ext given = common::ReadNumber(areaOrForce);
  const Ext b = common::ReadNumber(width);
  const Ext depth = common::ReadNumber(h0);
  // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
  const Ext rbt = FindRbt(concrete).value_or(0);
  const Ext rsw = FindRsw(rebar).value_or(0);
  const std::optional<double> stripLimit = StripLimit(concrete, b, depth);
  const auto warnings = [&] {
    return InputWarnings({!FindRbt(concrete), !FindRsw(rebar)}, {step, areaOrForce, width, h0});
  };

  const std::string header = std::string("Класс бетона В")
                                 .append(concreteClass)
                                 .append(" Класс арматуры А")
                                 .append(rebarClass);

  if (mode == SectionMode::Check) {
    const Ext depthSquared = depth * depth;
    const Ext concreteTerm = Ext(8) * rbt * b;
    const Ext product = depthSquared * concreteTerm;
    const Ext stirrupTerm = rsw * given / s;
    const double force = common::Store(common::Sqrt(product * stirrupTerm));
    std::vector<std::string> lines{
        std::string(header)
            .append("C1, ")
            .append("площадь ")
            .append(areaOrForce)
            .append(" см2,")
            .append(" шаг ")
            .append(step)
            .append("см,")
            .append(" сечение ")
            .append(width)
            .append("x")
            .append(h0),
        "Поперечная сила   " + common::FormatNumber(force, 3, 1, separators) + " кг",
    };
    if (stripLimit && force > *stripLimit) {
      lines.push_back(kWarning + StripLimitText(*stripLimit, separators));
    }
    lines.emplace_back();
    return common::WithWarnings(std::move(lines), warnings());
  }

  const Ext forceSquared = given * given;
  const Ext depthSquared = depth * depth;
  const Ext concreteTerm = Ext(8) * rbt * b;
  const Ext product = depthSquared * concreteTerm;
  const Ext ratio = forceSquared / product;
  const Ext perStep = ratio * s;
  const double area = common::Store(perStep / rsw);
  std::vector<std::string> lines{
      std::string(header)
          .append("C1 ")
          .append(", шаг ")
          .append(step)
          .append("см, ")
          .append("сечение ")
          .append(width)
          .append("x")
          .append(h0)
          .append(" Поперечная сила ")
          .append(areaOrForce)
          .append("кг"),
      "Площадь сечения хомутов " + common::FormatNumber(area, 3, 3, separators) + " см2",
  };
  // More stirrups cannot help a force that crushes the strip itself.
  if (stripLimit && std::fabs(given.value()) > *stripLimit) {
    lines.push_back(std::string(kWarning)
                        .append("сила ")
                        .append(StripLimitText(*stripLimit, separators))
                        .append(", хомуты не помогут"));
  }
  lines.emplace_back();
  return common::WithWarnings(std::move(lines), warnings());
}

}  // namespace slantcalc
