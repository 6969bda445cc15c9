#include "rebarcalc/running_metres.h"

#include "common/extended.h"
#include "rebarcalc/catalogue.h"

namespace rebarcalc {

using common::Ext;

// M = (X + X / (Lr/1000) * (d k/1000)) * c with X = 1000/s * A: every stock bar of the run adds
// one lap of k diameters. The number of stock bars is not rounded up.
std::string RunningMetres(std::string_view stockLength, std::string_view area,
                          std::string_view pitch, std::string_view diameter, std::string_view lap,
                          int directionCount, const common::Separators& separators,
                          common::CalculationTrace* /*trace*/) {
  const Ext lr = common::ReadNumber(stockLength);  // mm
  const Ext a = common::ReadNumber(area);          // m2
  const Ext s = common::ReadNumber(pitch);         // mm
  const double d = common::ReadNumber(diameter);   // mm
  const Ext k = common::ReadNumber(lap);           // diameters
  const double massPerMetre = RequireRebar(d, diameter).MassPerMetre;

  const Ext withoutLaps = Ext(1000) / s * a;
  const Ext stockBars = withoutLaps / (lr / 1000);
  const Ext lapLength = Ext(d) * k / 1000;
  const Ext laps = stockBars * lapLength;
  const double metres = common::Store((withoutLaps + laps) * directionCount);
  const double total = common::Store(Ext(metres) * massPerMetre);

  return std::string("Диаметр")
      .append(diameter)
      .append("мм, длина ")
      .append(common::FormatNumber(metres, 5, 3, separators))
      .append(" м.пог., вес 1-го м. ")
      .append(common::FormatNumber(massPerMetre, 5, 3, separators))
      .append(" кг, общий вес ")
      .append(common::FormatNumber(total, 5, 2, separators))
      .append(" кг");
}

}  // namespace rebarcalc
