// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/running_metres.h"

#include "common/bars/catalogue.h"
#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

namespace {

// M = (X + X / (Lr/1000) * (d k/1000)) * c with X = 1000/s * A: every stock bar of the run adds
// one lap of k diameters. The number of stock bars is not rounded up.
double Metres(common::CalculationTrace* trace, Ext lr, Ext a, Ext s, double d, Ext k,
              int directionCount) {
  using common::Step;
  // For pitch s in mm there are 1000/s bars per metre of width, and times area A this gives metres
  // of bar. For example, s = 200 and A = 5 give 5·5 = 25 m.
  const Ext withoutLaps = Step(trace, "X = 1000/s·A", "м", [&] { return Ext(1000) / s * a; });
  // Lr is in mm, so dividing by Lr/1000 counts stock bars, left fractional. For example, 25 / 6 =
  // 4.1667 with Lr = 6000.
  const Ext stockBars = Step(trace, "X/(Lr/1000)", "шт", [&] { return withoutLaps / (lr / 1000); });
  // One lap is k diameters, in metres. For example, d 12 and k 35 give 0.42 m.
  const Ext lapLength = Step(trace, "d·k/1000", "м", [&] { return Ext(d) * k / 1000; });
  // With the figures above, 4.1667·0.42 = 1.75 m of laps.
  const Ext laps =
      Step(trace, "X/(Lr/1000)·(d·k/1000)", "м", [&] { return stockBars * lapLength; });
  // Each direction repeats the whole run. For example, (25 + 1.75)·2 = 53.5 m with c = 2.
  return common::StoredStep(trace, "M = (X + X/(Lr/1000)·(d·k/1000))·c", "м", 3,
                            [&] { return (withoutLaps + laps) * directionCount; });
}

}  // namespace

// This reads without a trace, so no sheet is built and the empty meaning and unit texts are never
// shown.
std::string RunningMetresLength(std::string_view stockLength, std::string_view area,
                                std::string_view pitch, std::string_view diameter,
                                std::string_view lap, int directionCount,
                                const common::Separators& separators) {
  using common::ReadInput;
  const double d = ReadInput(nullptr, "d", "", "", diameter).value;
  // The catalogue check comes before Metres, so a diameter the catalogue lacks throws before any
  // length is worked out, as the tab does.
  common::RequireRebar(d, diameter);
  const double metres = Metres(nullptr, ReadInput(nullptr, "Lr", "", "", stockLength).value,
                               ReadInput(nullptr, "A", "", "", area).value,
                               ReadInput(nullptr, "s", "", "", pitch).value, d,
                               ReadInput(nullptr, "k", "", "", lap).value, directionCount);
  // Keeping only the decimal separator drops grouping, so 1234.56 prints as 1234,6 with a comma
  // separator.
  return common::FormatNumber(metres, 0, 1, {separators.decimal, {}});
}

std::vector<std::string> RunningMetresEntry(std::string_view stockLength, std::string_view area,
                                            std::string_view pitch, std::string_view diameter,
                                            std::string_view lap, int directionCount,
                                            const common::Separators& separators,
                                            common::CalculationTrace* trace) {
  using common::ReadInput;
  using common::Step;
  using common::StoredStep;
  return common::Traced(trace, [&] {
    if (trace) {
      StartSheet(*trace, "Погонные метры", separators);
      // Only a count of 1 prints «1 (X)», but Define stores the actual count for the steps.
      trace->AddInput({"c — число направлений = ", directionCount == 1 ? "1 (X)" : "2 (XY)"});
      trace->Define("c", directionCount);
    }
    // All five texts are read before any check, so the sheet lists every input even if a later one
    // fails. Each FieldText is kept for the warnings of OneLineEntry.
    const common::FieldText stockText = ReadInput(trace, "Lr", "длина проката", "мм", stockLength);
    const common::FieldText areaText = ReadInput(trace, "A", "площадь сетки", "м2", area);
    const common::FieldText pitchText = ReadInput(trace, "s", "шаг арматуры", "мм", pitch);
    const common::FieldText diameterText = ReadInput(trace, "d", "диаметр", "мм", diameter);
    const common::FieldText lapText = ReadInput(trace, "k", "перехлест", "диаметров", lap);
    const Ext lr = stockText.value;
    const Ext a = areaText.value;
    const Ext s = pitchText.value;
    const double d = diameterText.value;
    const Ext k = lapText.value;
    // The catalogue row goes on the sheet before RequireRebar can throw, so the sheet shows «нет в
    // сортаменте» above the stop.
    if (trace) AddCatalogueRow(*trace, diameter, common::FindRebar(d), "нет в сортаменте");
    const double massPerMetre = common::RequireRebar(d, diameter).MassPerMetre;

    const double metres = Metres(trace, lr, a, s, d, k, directionCount);
    // The mass uses the M returned by Metres. For example, 53.5 m times q.
    const double total =
        StoredStep(trace, "mt = M·q", "кг", 2, [&] { return Ext(metres) * massPerMetre; });

    // The diameter and the other inputs appear as typed, not as read. Only M, q and mt are
    // formatted numbers.
    std::vector<std::string> entry =
        common::OneLineEntry(std::string("Диаметр")
                                 .append(diameter)
                                 .append("мм, длина ")
                                 .append(common::FormatNumber(metres, 5, 3, separators))
                                 .append(" м.пог., вес 1-го м. ")
                                 .append(common::FormatNumber(massPerMetre, 5, 3, separators))
                                 .append(" кг, общий вес ")
                                 .append(common::FormatNumber(total, 5, 2, separators))
                                 .append(" кг"),
                             {stockText, areaText, pitchText, diameterText, lapText});
    if (trace) trace->SetResult(entry);
    return entry;
  });
}

std::string RunningMetres(std::string_view stockLength, std::string_view area,
                          std::string_view pitch, std::string_view diameter, std::string_view lap,
                          int directionCount, const common::Separators& separators,
                          common::CalculationTrace* trace) {
  // The whole entry is built, warnings included, and only its first element, the line, is kept.
  return RunningMetresEntry(stockLength, area, pitch, diameter, lap, directionCount, separators,
                            trace)
      .front();
}

}  // namespace rebarcalc
