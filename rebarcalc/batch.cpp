// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/batch.h"

#include "rebarcalc/anchorage.h"
#include "rebarcalc/calculations.h"

namespace rebarcalc {
namespace {

using common::CalculationTrace;
using common::Separators;
using common::batch::Row;

// An empty cell stands for the text its field starts with in the window. No tab checks by the
// current code: the run's choice of its lines (the unnamed `bool`) changes nothing here.

std::vector<std::string> SingleCountTab(Row& row, const Separators& separators, bool,
                                        CalculationTrace* trace) {
  // Each value goes on as the text the row gives, so SingleCountEntry does all reading and
  // checking. An empty cell gives d 12, L 1000 and n 1.
  const std::string d = row.Number("d", "12");
  const std::string length = row.Number("L", "1000");
  const std::string n = row.Number("n", "1");
  return SingleCountEntry(d, length, n, separators, trace);
}

std::vector<std::string> SegmentTab(Row& row, const Separators& separators, bool,
                                    CalculationTrace* trace) {
  // Choice returns the index of the cell's text in the list. Index 0 («+1») gives PlusOne, and any
  // other index gives MinusOne.
  const SegmentMode mode =
      row.Choice("режим", {"+1", "-1"}) == 0 ? SegmentMode::PlusOne : SegmentMode::MinusOne;
  const std::string ls = row.Number("Ls", "10000");
  const std::string s = row.Number("s", "200");
  const std::string d = row.Number("d", "12");
  const std::string lp = row.Number("Lp", "1000");
  return SegmentCountEntry(ls, s, d, lp, mode, separators, trace);
}

std::vector<std::string> RunningMetresTab(Row& row, const Separators& separators, bool,
                                          CalculationTrace* trace) {
  // Adding 1 turns the index into the count: «1» (index 0) gives 1 direction and «2» gives 2.
  // RunningMetresEntry prints anything but 1 as «2 (XY)».
  const int directions = row.Choice("c", {"1", "2"}) + 1;
  const std::string lr = row.Number("Lr", "6000");
  const std::string a = row.Number("A", "5");
  const std::string s = row.Number("s", "200");
  const std::string d = row.Number("d", "12");
  const std::string k = row.Number("k", "35");
  return RunningMetresEntry(lr, a, s, d, k, directions, separators, trace);
}

std::vector<std::string> SectionAreaTab(Row& row, const Separators& separators, bool,
                                        CalculationTrace* trace) {
  const AreaMode mode =
      row.Choice("режим", {"количество", "шаг"}) == 0 ? AreaMode::ByCount : AreaMode::ByPitch;
  // Only one of the shared columns n and s is read, chosen by the mode. Unlike the other tabs, no
  // starting text is passed here or for d.
  const std::string first = row.Number(mode == AreaMode::ByCount ? "n" : "s");
  // If the diameter text comes out empty, SectionAreaEntry stops with «Не указан диаметр» before
  // the catalogue lookup.
  const std::string d = row.Number("d");
  return SectionAreaEntry(mode, first, d, separators, trace);
}

std::vector<std::string> AnchorageTab(Row& row, const Separators& separators, bool,
                                      CalculationTrace* trace) {
  // Class names are read as plain text with Text, not Number. The defaults are В25 and А500, γb1
  // 1.0, ratio 1 and a 50 % share.
  const std::string concrete = row.Text("класс бетона", "В25");
  const std::string gamma = row.Number("gamma_b1", "1.0");
  const std::string barClass = row.Text("класс арматуры", "А500");
  const std::string d = row.Number("d", "12");
  const BarForce force = row.Choice("усилие", {"растяжение", "сжатие"}) == 0
                             ? BarForce::Tension
                             : BarForce::Compression;
  const std::string ratio = row.Number("As_cal/As_ef", "1");
  const std::string share = row.Number("доля стыкуемых", "50");
  return AnchorageEntry({concrete, gamma, barClass, d, force, ratio, share}, separators, trace);
}

}  // namespace

// The function-local static is built on first call and lives to program exit, so the returned
// reference stays valid. Each tab pairs its title and row function with its output columns. The
// text after each column name is the wording that precedes that number in the tab's history line,
// e.g. «общий вес » in the segment line. The input columns are shared by name, so «d» feeds all
// five tabs and «s» feeds three.
const common::batch::Program& BatchProgram() {
  static const common::batch::Program program{
      .tabs =
          {
              {"Единичный счет", SingleCountTab, {{"m1, кг", "вес 1 шт."}, {"mt, кг", " шт. "}}},
              {"Участок",
               SegmentTab,
               {{"m1, кг", "вес 1шт. "}, {"n, шт", "количество "}, {"mt, кг", "общий вес "}}},
              {"Погонные метры",
               RunningMetresTab,
               {{"M, м", "длина "}, {"q, кг/м", "вес 1-го м. "}, {"mt, кг", "общий вес "}}},
              {"Площадь сечения", SectionAreaTab, {{"As, см2", "площадь "}}},
              {"Анкеровка",
               AnchorageTab,
               {{"lan", "(точно ", "lan = "},
                {"lan_чертеж", "lan = "},
                {"l_l", "(точно ", "l_l = "},
                {"l_l_чертеж", "l_l = "}}},
          },
      .inputColumns = {"режим", "c", "d", "L", "n", "Ls", "s", "Lp", "Lr", "A", "k", "класс бетона",
                       "gamma_b1", "класс арматуры", "усилие", "As_cal/As_ef", "доля стыкуемых"},
      .verdicts = {},
  };
  return program;
}

}  // namespace rebarcalc
