// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/segment.h"

#include "common/bars/catalogue.h"
#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

namespace {

// The entry of `line`. A diameter missing from the catalogue is weighed as 0, so the entry says
// so right after its line: a typo must not pass for a mass.
std::vector<std::string> EntryOf(std::string line, double diameter,
                                 std::initializer_list<common::FieldText> texts) {
  // OneLineEntry puts the line first, so inserting at begin()+1 places the catalogue warning right
  // after it, ahead of any reading warnings.
  std::vector<std::string> entry = common::OneLineEntry(std::move(line), texts);
  // The lookup repeats the one in SegmentCountEntry on the same read value, so the warning appears
  // exactly when the mass was taken as 0.
  if (!common::FindRebar(diameter)) {
    entry.insert(entry.begin() + 1, std::string(common::kWarning)
                                        .append("диаметра ")
                                        .append(common::ShortestNumber(diameter))
                                        .append(" мм нет в сортаменте, масса принята 0"));
  }
  return entry;
}

// The count is not rounded: "-1" is Ls / s itself, one piece fewer than "+1".
double Pieces(common::CalculationTrace* trace, Ext ls, Ext s, bool plusOne) {
  using common::StoredStep;
  // For example, with Ls = 10000 and s = 200, "+1" gives 50 + 1 = 51 and "-1" gives 50. With Ls =
  // 10100, "+1" gives 51.5 and the fraction stays.
  if (plusOne) {
    const Ext spaces = common::Step(trace, "Ls/s", "", [&] { return ls / s; });
    return StoredStep(trace, "n = Ls/s + 1", "шт", 0, [&] { return spaces + 1; });
  }
  return StoredStep(trace, "n = Ls/s", "шт", 0, [&] { return ls / s; });
}

}  // namespace

// SegmentBarCount reads only Ls and s, without a trace. The diameter and piece length play no part
// in the count.
std::string SegmentBarCount(std::string_view segmentLength, std::string_view pitch,
                            SegmentMode mode, const common::Separators& separators) {
  const Ext ls = common::ReadInput(nullptr, "Ls", "", "", segmentLength).value;
  const Ext s = common::ReadInput(nullptr, "s", "", "", pitch).value;
  // This shows no decimals and no grouping, so 51.5 prints rounded as a whole number and 12000
  // prints without a thousands separator.
  return common::FormatNumber(Pieces(nullptr, ls, s, mode == SegmentMode::PlusOne), 0, 0,
                              {separators.decimal, {}});
}

std::vector<std::string> SegmentCountEntry(std::string_view segmentLength, std::string_view pitch,
                                           std::string_view diameter, std::string_view pieceLength,
                                           SegmentMode mode, const common::Separators& separators,
                                           common::CalculationTrace* trace) {
  using common::ReadInput;
  using common::StoredStep;

  return common::Traced(trace, [&] {
    const bool plusOne = mode == SegmentMode::PlusOne;
    if (trace) {
      StartSheet(*trace, "Участок", separators);
      trace->AddInput({"Счет: ", plusOne ? "+1" : "-1"});
    }
    const common::FieldText segmentText =
        ReadInput(trace, "Ls", "длина участка", "мм", segmentLength);
    const common::FieldText pitchText = ReadInput(trace, "s", "шаг стержней", "мм", pitch);
    const common::FieldText diameterText = ReadInput(trace, "d", "диаметр", "мм", diameter);
    const common::FieldText pieceText = ReadInput(trace, "Lp", "длина детали", "мм", pieceLength);
    const Ext ls = segmentText.value;
    const Ext s = pitchText.value;
    const Ext lp = pieceText.value;
    // A diameter missing from the catalogue weighs nothing here; the count is still given.
    const std::optional<common::RebarRow> row = common::FindRebar(diameterText.value);
    // A missing diameter gives q = 0, so m1 and mt come out 0 while n stays correct. EntryOf then
    // flags it.
    const Ext massPerMetre = row ? row->MassPerMetre : 0.0;
    if (trace) {
      AddCatalogueRow(*trace, diameter, row, "нет в сортаменте, масса 1 м принимается q = 0", true);
    }

    // Lp is in mm. For example, Lp = 1000 gives m1 = 1·q.
    const double onePiece =
        StoredStep(trace, "m1 = Lp/1000·q", "кг", 2, [&] { return lp / 1000 * massPerMetre; });
    const double pieces = Pieces(trace, ls, s, plusOne);
    // mt multiplies the m1 returned above by the same n that SegmentBarCount prints.
    const double total =
        StoredStep(trace, "mt = m1·n", "кг", 2, [&] { return Ext(onePiece) * pieces; });

    // The lengths, pitch and diameter appear as typed. Only m1, n and mt are formatted numbers.
    std::vector<std::string> entry =
        EntryOf(std::string("Длина участка")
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
                    .append(" кг"),
                diameterText.value, {segmentText, pitchText, diameterText, pieceText});
    if (trace) trace->SetResult(entry);
    return entry;
  });
}

std::string SegmentCount(std::string_view segmentLength, std::string_view pitch,
                         std::string_view diameter, std::string_view pieceLength, SegmentMode mode,
                         const common::Separators& separators, common::CalculationTrace* trace) {
  // The whole entry is built, catalogue warning included, but only the line is returned.
  return SegmentCountEntry(segmentLength, pitch, diameter, pieceLength, mode, separators, trace)
      .front();
}

}  // namespace rebarcalc
