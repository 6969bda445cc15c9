#include "rebarcalc/segment.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "rebarcalc/catalogue.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

namespace {

// The entry of `line`. A diameter missing from the catalogue is weighed as 0, so the entry says
// so right after its line: a typo must not pass for a mass.
std::vector<std::string> EntryOf(std::string line, double diameter,
                                 std::initializer_list<std::string_view> texts) {
  std::vector<std::string> entry = common::OneLineEntry(std::move(line), texts);
  if (!FindRebar(diameter)) {
    entry.insert(entry.begin() + 1, std::string(common::kWarning)
                                        .append("диаметра ")
                                        .append(common::ShortestNumber(diameter))
                                        .append(" мм нет в сортаменте, масса принята 0"));
  }
  return entry;
}

}  // namespace

std::string SegmentCount(std::string_view segmentLength, std::string_view pitch,
                         std::string_view diameter, std::string_view pieceLength, SegmentMode mode,
                         const common::Separators& separators, common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    const bool plusOne = mode == SegmentMode::PlusOne;
    if (trace) {
      StartSheet(*trace, "Участок", separators);
      trace->AddInput({"Счет: ", plusOne ? "+1" : "-1"});
    }
    const Ext ls = common::ReadInput("Дина участка (мм)", segmentLength, trace);
    const Ext s = common::ReadInput("Шаг арматуры (мм)", pitch, trace);
    const double d = common::ReadInput("Диаметр (мм)", diameter, trace);
    const Ext lp = common::ReadInput("Длина детали (мм)", pieceLength, trace);
    // A diameter missing from the catalogue weighs nothing here; the count is still given.
    const std::optional<RebarRow> row = FindRebar(d);
    const Ext massPerMetre = row ? row->MassPerMetre : 0.0;
    if (trace) {
      AddCatalogueRow(*trace, diameter, row, "нет в сортаменте, масса 1 м принимается 0");
      trace->BeginStep({"m1 = Lp/1000·q = ", lp, "/1000·", massPerMetre});
    }

    const double onePiece = common::Store(lp / 1000 * massPerMetre);
    if (trace) {
      trace->EndStep({common::SheetText::Printed(onePiece, 2), " кг"});
      trace->BeginStep({"Ls/s = ", ls, "/", s}, {"s = ", s});
    }
    // The count is not rounded: "-1" is Ls / s itself, one piece fewer than "+1".
    const Ext spaces = ls / s;
    if (trace) {
      trace->EndStep({spaces});
      if (plusOne) {
        trace->BeginStep({"n = Ls/s + 1 = ", spaces, " + 1"});
      } else {
        trace->BeginStep({"n = Ls/s"});
      }
    }
    const double pieces = common::Store(plusOne ? spaces + 1 : spaces);
    if (trace) {
      trace->EndStep({pieces,
                      " шт (в строке округлено: " + common::FormatNumber(pieces, 0, 0, separators),
                      ")"});
      trace->BeginStep({"mt = m1·n = ", onePiece, "·", pieces});
    }
    const double total = common::Store(Ext(onePiece) * pieces);

    std::string line = std::string("Длина участка")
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
    if (trace) {
      trace->EndStep({common::SheetText::Printed(total, 2), " кг"});
      trace->SetResult(EntryOf(line, d, {segmentLength, pitch, diameter, pieceLength}));
    }
    return line;
  });
}

std::vector<std::string> SegmentCountEntry(std::string_view segmentLength, std::string_view pitch,
                                           std::string_view diameter, std::string_view pieceLength,
                                           SegmentMode mode, const common::Separators& separators,
                                           common::CalculationTrace* trace) {
  std::string line =
      SegmentCount(segmentLength, pitch, diameter, pieceLength, mode, separators, trace);
  return EntryOf(std::move(line), common::ReadNumber(diameter),
                 {segmentLength, pitch, diameter, pieceLength});
}

}  // namespace rebarcalc
