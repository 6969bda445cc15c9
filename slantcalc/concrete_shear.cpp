#include "slantcalc/concrete_shear.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/input_warnings.h"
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
                                       const common::Separators& separators) {
  const double concrete = common::ReadNumber(concreteClass);
  const Ext b = common::ReadNumber(width);
  const Ext depth = common::ReadNumber(h0);
  const Ext rbt = RequireStrength(FindRbt(concrete), kNoConcreteClass);
  const ShearCoefficients k = CoefficientsOf(kind);

  const double atSupportFace = common::Store(Ext(k.atSupportFace) * rbt * b * depth);

  // Evaluated as h0^2 * (k2 Rbt b) / (2 h0), not simplified: h0 = 0 is 0/0 here.
  const Ext depthSquared = depth * depth;
  const Ext concreteTerm = Ext(k.atEndOfSection) * rbt * b;
  const Ext product = depthSquared * concreteTerm;
  const Ext sectionLength = Ext(2) * depth;
  const double atEndOfSection = common::Store(product / sectionLength);

  std::vector<std::string> lines{
      "максимальная поперечная сила у грани опоры " +
          common::FormatNumber(atSupportFace, 3, 1, separators) + "кг",
      "максимальная поперечная сила в конце сечения (2h0) " +
          common::FormatNumber(atEndOfSection, 3, 1, separators) + "кг",
      "",
  };
  return common::WithWarnings(std::move(lines), InputWarnings({}, {width, h0}));
}

}  // namespace slantcalc
