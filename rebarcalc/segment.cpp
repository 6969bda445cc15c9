#include "rebarcalc/segment.h"

#include "common/extended.h"
#include "rebarcalc/catalogue.h"

namespace rebarcalc {

using common::Ext;

std::string SegmentCount(std::string_view segmentLength, std::string_view pitch,
                         std::string_view diameter, std::string_view pieceLength, SegmentMode mode,
                         const common::Separators& separators,
                         common::CalculationTrace* /*trace*/) {
  const Ext ls = common::ReadNumber(segmentLength);
  const Ext s = common::ReadNumber(pitch);
  const double d = common::ReadNumber(diameter);
  const Ext lp = common::ReadNumber(pieceLength);
  // A diameter missing from the catalogue weighs nothing here; the count is still given.
  const std::optional<RebarRow> row = FindRebar(d);
  const Ext massPerMetre = row ? row->MassPerMetre : 0.0;

  const double onePiece = common::Store(lp / 1000 * massPerMetre);
  // The count is not rounded: "-1" is Ls / s itself, one piece fewer than "+1".
  const Ext spaces = ls / s;
  const double pieces = common::Store(mode == SegmentMode::PlusOne ? spaces + 1 : spaces);
  const double total = common::Store(Ext(onePiece) * pieces);

  return std::string("Длина участка")
      .append(segmentLength)
      .append("мм, шаг ")
      .append(pitch)
      .append("мм диаметр ")
      .append(diameter)
      .append(" мм дина детали ")
      .append(pieceLength)
      .append("мм вес 1шт. ")
      .append(common::FormatNumber(onePiece, 5, 2, separators))
      .append("кг , количество ")
      .append(common::FormatNumber(pieces, 5, 0, separators))
      .append("шт, общий вес ")
      .append(common::FormatNumber(total, 5, 2, separators))
      .append(" кг");
}

}  // namespace rebarcalc
