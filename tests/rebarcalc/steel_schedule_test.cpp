// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "rebarcalc/single_count.h"
#include "rebarcalc/steel_list_file.h"
#include "rebarcalc/steel_positions.h"
#include "rebarcalc/steel_tables.h"
#include "tests/support/calculation_test_support.h"

namespace rebarcalc {
namespace {

using test_support::kComma;

// Builds a position from its first six cells in the order mark, number, class, diameter, length,
// count; tests that need the note or running-metres cells set them afterwards or list all eight
// cells themselves.
PositionText P(const char* mark, const char* number, const char* steelClass, const char* diameter,
               const char* length, const char* count) {
  PositionText position;
  position.cells = {mark, number, steelClass, diameter, length, count};
  return position;
}

// The table's rows as "cell|cell|…", covered cells empty.
std::vector<std::string> Rows(const TextTable& table) {
  std::vector<std::string> rows;
  for (int row = 0; row < table.RowCount(); ++row) {
    std::string text;
    for (int column = 0; column < table.ColumnCount(); ++column) {
      // A bar goes before every cell but the first, so a table of N columns gives N−1 bars per row
      // and an empty cell shows as two bars side by side.
      if (column > 0) text += '|';
      // Cells are read with kComma so numbers come out with a decimal comma, as every expected row
      // in this file is written.
      text += table.Cell(row, column, kComma);
    }
    rows.push_back(text);
  }
  return rows;
}

// Surrounding spaces are dropped, but a space inside the digits is not taken as digit grouping; an
// overflowing value gets its own message instead of the «не число» one.
TEST(SteelCells, ReadCommaAndFullStopAlikeAndNameWhatIsNoNumber) {
  const struct {
    const char* text;
    double value;
    const char* fault;
  } cases[] = {
      {"12,5", 12.5, ""},
      {"12.5", 12.5, ""},
      {" 1000 ", 1000, ""},
      {"", 0, "Не заполнено"},
      {"   ", 0, "Не заполнено"},
      {"12мм", 0, "«12мм» не число"},
      {"1,2,3", 0, "«1,2,3» не число"},
      {"1 000", 0, "«1 000» не число"},
      {"1e400", 0, "Слишком большое число"},
  };
  for (const auto& c : cases) {
    // Each case also checks that the value is 0 whenever a fault is set.
    const CellNumber number = ReadCellNumber(c.text);
    EXPECT_EQ(number.fault, c.fault) << "text=«" << c.text << "»";
    // Exact comparison holds here because 12.5 and 1000 are exactly representable doubles.
    EXPECT_EQ(number.value, c.value) << "text=«" << c.text << "»";
  }
}

// Each case spoils exactly one cell of an otherwise valid position, so exactly one field may carry
// a message.
TEST(SteelPositions, EveryBadCellIsNamedAndLeavesThePositionOutOfTheTables) {
  const struct {
    const char* name;
    PositionText position;
    PositionField field;
    const char* fault;
  } cases[] = {
      {"no mark", P(" ", "1", "А500С", "12", "1000", "1"), PositionField::Mark, "Не указана марка"},
      {"fractional number", P("Б-1", "1,5", "А500С", "12", "1000", "1"), PositionField::Number,
       "Номер позиции должен быть целым числом больше нуля"},
      {"no class", P("Б-1", "1", "", "12", "1000", "1"), PositionField::Class,
       "Не указан класс арматуры"},
      {"diameter not in the catalogue", P("Б-1", "1", "А500С", "11", "1000", "1"),
       PositionField::Diameter, "Диаметр 11 мм отсутствует в сортаменте"},
      {"diameter no number", P("Б-1", "1", "А500С", "d12", "1000", "1"), PositionField::Diameter,
       "«d12» не число"},
      {"length of zero", P("Б-1", "1", "А500С", "12", "0", "1"), PositionField::Length,
       "Длина должна быть больше нуля"},
      {"length empty", P("Б-1", "1", "А500С", "12", "", "1"), PositionField::Length,
       "Не заполнено"},
      {"fractional count", P("Б-1", "1", "А500С", "12", "1000", "2,5"), PositionField::Count,
       "Количество должно быть целым числом больше нуля"},
      {"count of zero", P("Б-1", "1", "А500С", "12", "1000", "0"), PositionField::Count,
       "Количество должно быть целым числом больше нуля"},
      {"negative count", P("Б-1", "1", "А500С", "12", "1000", "-3"), PositionField::Count,
       "Количество должно быть целым числом больше нуля"},
      {"mass beyond reason", P("Б-1", "1", "А500С", "40", "1e300", "1"), PositionField::Count,
       "Масса позиции слишком велика"},
  };
  for (const auto& c : cases) {
    // The good position has number 2 so that it never repeats the bad one's number 1 in the same
    // element, which would be a second fault.
    const PositionText good = P("Б-1", "2", "А500С", "12", "1000", "1");
    // The bad position comes first, so it is positions[0].
    const CheckedList list = CheckPositions({c.position, good});
    const CheckedPosition& bad = list.positions[0];
    EXPECT_FALSE(bad.valid) << c.name;
    // Every field other than the spoiled one must have an empty fault, so one bad cell never
    // produces messages elsewhere.
    for (int field = 0; field < kPositionFieldCount; ++field) {
      EXPECT_EQ(bad.faults[field], field == static_cast<int>(c.field) ? c.fault : "")
          << c.name << ", field " << field;
    }
    // faultyCount counts positions, not messages, and the good position adds nothing to it.
    EXPECT_EQ(list.faultyCount, 1) << c.name;
    // Only the good position counts: 0,89 kg.
    EXPECT_EQ(SteelSchedule(list).Tenths(0, 2), 9) << c.name;
  }
}

// A warning only questions a plausible typing slip; the position stays valid and its mass still
// counts.
TEST(SteelPositions, ImplausibleLengthsAndCountsWarnAndStillCount) {
  const char* const kLong = "длина больше 11 700 мм: стержень длиннее складского, нужен стык";
  const char* const kShort = "длина меньше 50 мм: длина в миллиметрах?";
  const char* const kMany = "количество больше 10 000 шт: проверьте, не лишняя ли цифра";
  const struct {
    const char* length;
    const char* count;
    const char* lengthWarning;
    const char* countWarning;
    long long grams;  // the position's mass as «Кол.» × the printed «Масса ед.», Ø12
  } cases[] = {
      {"5,98", "1", kShort, "", 5},  // metres typed into millimetres
      {"49,9", "1", kShort, "", 44},         {"50", "1", "", "", 44},
      {"11700", "1", "", "", 10390},         {"11700,5", "1", kLong, "", 10390},
      {"59800", "1", kLong, "", 53100},      {"1000", "10000", "", "", 8900000},
      {"1000", "10001", "", kMany, 8900890},
  };
  for (const auto& c : cases) {
    const CheckedList list = CheckPositions({P("Б-1", "1", "А500С", "12", c.length, c.count)});
    const CheckedPosition& position = list.positions[0];
    // Warnings never make a position invalid, across every length and count below.
    EXPECT_TRUE(position.valid) << c.length << " x " << c.count;
    EXPECT_EQ(list.faultyCount, 0);
    EXPECT_EQ(position.Warning(PositionField::Length), c.lengthWarning) << c.length;
    EXPECT_EQ(position.Warning(PositionField::Count), c.countWarning) << c.count;
    // Only the length and count cells ever warn in these cases; the other four stay quiet.
    for (const PositionField quiet : {PositionField::Mark, PositionField::Number,
                                      PositionField::Class, PositionField::Diameter}) {
      EXPECT_EQ(position.Warning(quiet), "");
    }
    // The mass is the count times the printed unit mass: for 11700 mm the exact 0,888 × 11,7 =
    // 10,3896 kg prints 10,39, giving 10390 g; for 10001 bars of 1000 mm it is 10001 × 0,89 =
    // 8900,89 kg.
    EXPECT_EQ(position.mass, c.grams) << c.length << " x " << c.count;
  }
  // The warning shows beside another cell's fault.
  const CheckedPosition bad = CheckPositions({P("Б-1", "1", "А500С", "11", "5", "1")}).positions[0];
  // Length 5 mm is under 50 mm, so the warning is set even though diameter 11 already makes the
  // position invalid.
  EXPECT_EQ(bad.Warning(PositionField::Length), kShort);
  EXPECT_FALSE(bad.valid);
}

TEST(SteelPositions, RunningMetresCountMetresOfTheCataloguesMassAndNeedNoLength) {
  // A running-metres position leaves the length cell empty and puts the metres in the count cell,
  // with «п.м.» as the note and "1" in the running-metres cell.
  const auto running = [](const char* diameter, const char* metres) {
    PositionText position = P("П-1", "1", "А500С", diameter, "", metres);
    position[PositionField::Note] = "п.м.";
    position[PositionField::RunningMetres] = "1";
    return position;
  };
  // 21,4 m of Ø12 with the running-metres flag set.
  const CheckedPosition mesh = CheckPositions({running("12", "21,4")}).positions[0];
  ASSERT_TRUE(mesh.valid);
  EXPECT_TRUE(mesh.runningMetres);
  EXPECT_EQ(mesh.count, 214);  // tenths of a metre
  // For running metres oneBar is the catalogue's mass of one metre, unrounded.
  EXPECT_EQ(mesh.oneBar, 0.888);
  EXPECT_EQ(mesh.mass, 19003);  // 21,4 × 0,888 = 19,0032 kg, to the gram
  const struct {
    const char* diameter;
    const char* metres;
    PositionField field;
    const char* fault;
  } cases[] = {
      {"12", "0", PositionField::Count, "Длина в погонных метрах должна быть не меньше 0,1"},
      {"12", "", PositionField::Count, "Не заполнено"},
      {"11", "5", PositionField::Diameter, "Диаметр 11 мм отсутствует в сортаменте"},
  };
  for (const auto& c : cases) {
    const CheckedPosition bad = CheckPositions({running(c.diameter, c.metres)}).positions[0];
    EXPECT_FALSE(bad.valid) << c.fault;
    EXPECT_EQ(bad.Fault(c.field), c.fault);
    // The empty length cell never faults on a running-metres position, whatever else is wrong.
    EXPECT_EQ(bad.Fault(PositionField::Length), "");
  }
}

TEST(SteelPositions, ARepeatedNumberIsAFaultOfTheLaterPositionOnly) {
  // The first two positions share number 1 but not the mark, so numbers only need to be unique
  // within an element; the third repeats mark Б-1 and number 1.
  const CheckedList list = CheckPositions({P("Б-1", "1", "А500С", "12", "1000", "1"),
                                           P("Б-2", "1", "А500С", "12", "1000", "1"),
                                           P("Б-1", "1", "А240", "8", "1000", "1")});
  EXPECT_TRUE(list.positions[0].valid);
  EXPECT_TRUE(list.positions[1].valid);
  // Only the later duplicate is refused; the first position with that number keeps its place.
  EXPECT_FALSE(list.positions[2].valid);
  // The message names the element where the number already appears.
  EXPECT_EQ(list.positions[2].Fault(PositionField::Number), "Позиция 1 уже есть в элементе «Б-1»");
  // The class of the faulty position is in no table either.
  ASSERT_EQ(list.classes.size(), 1u);
}

// Classes typed in Latin letters or lower case are matched to the catalogue; an unknown class is
// still accepted, but with no standard.
TEST(SteelPositions, ClassesKnownAlsoInLatinLettersTypedOnesWithoutStandard) {
  const CheckedList list = CheckPositions(
      {P("1", "1", "Вр-1", "5", "1000", "1"), P("1", "2", "A500C", "12", "1000", "1"),
       P("1", "3", "а240", "8", "1000", "1"), P("1", "4", "В500С", "10", "1000", "1")});
  // Four classes from four positions, each typed differently from its catalogue name but each
  // listed once.
  ASSERT_EQ(list.classes.size(), 4u);
  // Classes come out in name order, and «а240» is listed under its catalogue name А240.
  EXPECT_EQ(list.classes[0].name, "А240");
  EXPECT_EQ(list.classes[1].name, "А500С");
  EXPECT_EQ(list.classes[1].standard, "ГОСТ 34028-2016");
  EXPECT_EQ(list.classes[2].standard, "ГОСТ Р 52544-2006");
  // Вр-1 is not in the catalogue, so its class keeps the typed name and an empty standard.
  EXPECT_EQ(list.classes[3].name, "Вр-1");
  EXPECT_EQ(list.classes[3].standard, "");
}

// One element, two classes, three diameters. The cells are 4,0 + 8,9 + 9,5: the printed «Всего»
// is 22,4 while the exact 22,298 kg would print as 22,3.
const std::vector<PositionText> kBeam = {
    P("Б-1", "2", "А500С", "16", "2000", "3"),
    P("Б-1", "1", "А500С", "12", "1000", "10"),
    P("Б-1", "3", "А240", "8", "1000", "10"),
};

TEST(SteelTables, SpecificationOfOneElement) {
  // The specification groups the checked positions under an element heading row.
  const BarsByElement bars(CheckPositions(kBeam));
  // Within an element positions follow their numbers, not the list order; «Масса ед.» is one bar's
  // mass, e.g. Ø16 at 2000 mm is 1,578 × 2 = 3,156 → 3,16 kg.
  EXPECT_EQ(Rows(bars), (std::vector<std::string>{
                            "Поз.|Обозначение|Наименование|Кол.|Масса\nед., кг|Примечание",
                            "||Б-1|||",
                            "1|ГОСТ 34028-2016|Ø12 А500С, L = 1000|10|0,89|",
                            "2|ГОСТ 34028-2016|Ø16 А500С, L = 2000|3|3,16|",
                            "3|ГОСТ 34028-2016|Ø8 А240, L = 1000|10|0,40|",
                        }));
  // The specification merges no cells.
  EXPECT_TRUE(bars.Spans().empty());
  // The form's columns: 185 mm in all.
  double width = 0;
  for (int column = 0; column < bars.ColumnCount(); ++column) width += bars.ColumnWidth(column);
  // Exact comparison of the summed double widths holds because each column's width is a whole
  // number of millimetres.
  EXPECT_EQ(width, 185);
}

TEST(SteelTables, ScheduleOfOneElementAddsUpItsPrintedCells) {
  const SteelSchedule schedule(CheckPositions(kBeam));
  // Five heading rows carry the class, its standard and its diameters; Ø16 gives 3 × 3,16 = 9,48 →
  // 9,5, and the class total 18,4 is 8,9 + 9,5 as printed, not the exact mass.
  EXPECT_EQ(Rows(schedule), (std::vector<std::string>{
                                "Марка\nэлемента|Изделия арматурные|||||Всего",
                                "|Арматура класса|||||",
                                "|А240||А500С|||",
                                "|ГОСТ 34028-2016||ГОСТ 34028-2016|||",
                                "|Ø8|Итого|Ø12|Ø16|Итого|",
                                "Б-1|4,0|4,0|8,9|9,5|18,4|22,4",
                                "Всего|4,0|4,0|8,9|9,5|18,4|22,4",
                            }));
  // From the expected rows each span reads as row, column, rows, columns: the mark and «Всего»
  // cells span all five heading rows, and А240 covers its two columns while А500С covers three.
  EXPECT_EQ(schedule.Spans(), (std::vector<CellSpan>{{0, 0, 5, 1},
                                                     {0, 6, 5, 1},
                                                     {0, 1, 1, 5},
                                                     {1, 1, 1, 5},
                                                     {2, 1, 1, 2},
                                                     {3, 1, 1, 2},
                                                     {2, 3, 1, 3},
                                                     {3, 3, 1, 3}}));
}

TEST(SteelTables, TotalsAreSumsOfThePrintedCellsAcrossElements) {
  // Each element has 0,222 kg, printed 0,2; «Всего» is 0,6, not the 0,7 of 0,666 kg.
  const SteelSchedule schedule(CheckPositions({P("П-1", "1", "А240", "6", "1000", "1"),
                                               P("П-2", "1", "А240", "6", "1000", "1"),
                                               P("П-3", "1", "А240", "6", "1000", "1")}));
  // Rows 0–4 are headings, so rows[5] is the first element.
  const std::vector<std::string> rows = Rows(schedule);
  EXPECT_EQ(rows[5], "П-1|0,2|0,2|0,2");
  EXPECT_EQ(rows.back(), "Всего|0,6|0,6|0,6");
}

// Marks sort with their digits compared as numbers: Б-2 and Б-02а share the value 2 and the
// shorter one comes first, and both come before Б-10.
TEST(SteelTables, MarksInNaturalOrderInBothTables) {
  const CheckedList list = CheckPositions(
      {P("Б-1", "1", "А240", "6", "1000", "1"), P("Б-10", "1", "А240", "6", "1000", "1"),
       P("П-1", "1", "А240", "6", "1000", "1"), P("Б-2", "1", "А240", "6", "1000", "1"),
       P("Б-02а", "1", "А240", "6", "1000", "1")});
  EXPECT_EQ(list.elements, (std::vector<std::string>{"Б-1", "Б-2", "Б-02а", "Б-10", "П-1"}));
  const std::vector<std::string> schedule = Rows(SteelSchedule(list));
  // The schedule's element rows start at row 5, so Б-10, the fourth mark, is row 8.
  EXPECT_TRUE(schedule[5].starts_with("Б-1|")) << schedule[5];
  EXPECT_TRUE(schedule[8].starts_with("Б-10|")) << schedule[8];
  // In the specification each element takes a heading row and one position row after the table
  // heading, which puts Б-10's heading at row 7.
  EXPECT_EQ(Rows(BarsByElement(list))[7], "||Б-10|||");
}

TEST(SteelTables, AnElementWithNoValidPositionLeavesNoRowAndNoColumn) {
  const CheckedList list = CheckPositions(
      {P("Б-1", "1", "А500С", "12", "1000", "10"), P("Б-2", "1", "А240", "8", "1000", "0")});
  // Б-2's only position has count 0 and is refused, so Б-2 gets no heading in the specification.
  EXPECT_EQ(Rows(BarsByElement(list)).size(), 3u);  // heading, Б-1, its position
  EXPECT_EQ(Rows(SteelSchedule(list)), (std::vector<std::string>{
                                           "Марка\nэлемента|Изделия арматурные||Всего",
                                           "|Арматура класса||",
                                           "|А500С||",
                                           "|ГОСТ 34028-2016||",
                                           "|Ø12|Итого|",
                                           "Б-1|8,9|8,9|8,9",
                                           "Всего|8,9|8,9|8,9",
                                       }));
  // Even an empty list gives a table whose last row is «Всего» with a zero total.
  EXPECT_EQ(Rows(SteelSchedule(CheckPositions({}))).back(), "Всего|0,0");
}

TEST(SteelTables, SmallestAndLargestBarsWithDiametersInNumericOrder) {
  const CheckedList list = CheckPositions({P("К-1", "1", "В500С", "40", "12000", "10"),
                                           P("К-1", "2", "В500С", "3", "1000", "1"),
                                           P("К-1", "3", "В500С", "10", "1000", "1")});
  const std::vector<std::string> bars = Rows(BarsByElement(list));
  // Ø40 at 12000 mm weighs 118,38 kg per bar, printed with two decimals.
  EXPECT_EQ(bars[2], "1|ГОСТ Р 52544-2006|Ø40 В500С, L = 12000|10|118,38|");
  // A unit mass under 0,1 kg prints with three decimals so it does not round to 0,06 or 0,1.
  EXPECT_EQ(bars[3], "2|ГОСТ Р 52544-2006|Ø3 В500С, L = 1000|1|0,055|");
  const std::vector<std::string> schedule = Rows(SteelSchedule(list));
  // Diameter columns go in numeric order, 3, 10, 40, rather than the text order of the cells.
  EXPECT_EQ(schedule[4], "|Ø3|Ø10|Ø40|Итого|");
  // The cells are 1 × 0,055 → 0,1, Ø10 → 0,6 and 10 × 118,38 = 1183,8; their printed sum is
  // 1184,5, with thousands grouped by a no-break space.
  EXPECT_EQ(schedule[5], "К-1|0,1|0,6|1\u00A0183,8|1\u00A0184,5|1\u00A0184,5");
}

// A checker multiplies «Кол.» by the printed «Масса ед.» and adds the products up; the cells
// must give the same figures, not the exact masses.
TEST(SteelTables, AMassIsTheCountTimesThePrintedUnitMass) {
  const struct {
    const char* name;
    PositionText position;
    const char* count;
    const char* unit;
    long long mass;    // thousandths of a kilogram
    const char* cell;  // the schedule's
  } cases[] = {
      // 0,0888 kg prints 0,09 with two decimals: three are printed, 120 × 0,089.
      {"short Ø6", P("П-1", "1", "А240", "6", "400", "120"), "120", "0,089", 10680, "10,7"},
      // 7 × 1,58 = 11,06 → 11,1 where the exact 11,046 kg would print 11,0.
      {"Ø16", P("П-1", "1", "А500С", "16", "1000", "7"), "7", "1,58", 11060, "11,1"},
      // 7 × 1,10 = 7,70 where the single-count tab prints 7,67.
      {"Ø12", P("П-1", "1", "А400", "12", "1234.5", "7"), "7", "1,10", 7700, "7,7"},
      // Running metres: 12,34 m prints 12,3; 12,3 × 0,888 = 10,9224 → 10,922 kg.
      {"running metres",
       {{"П-1", "1", "А500С", "12", "", "12,34", "п.м.", "1"}},
       "12,3",
       "0,888",
       10922,
       "10,9"},
      // 0,05 m × 0,222 = 0,0111 → 0,011 kg, rounded half up from 0,01110.
      {"a tenth of Ø6",
       {{"П-1", "1", "А240", "6", "", "0,06", "", "1"}},
       "0,1",
       "0,222",
       22,
       "0,0"},
  };
  for (const auto& c : cases) {
    const CheckedList list = CheckPositions({c.position});
    ASSERT_TRUE(list.positions[0].valid) << c.name;
    EXPECT_EQ(list.positions[0].mass, c.mass) << c.name;
    const std::vector<std::string> bars = Rows(BarsByElement(list));
    // Row 2 is the first position row of the specification, after the heading and the element row;
    // column 3 is «Кол.» and column 4 «Масса ед.».
    EXPECT_EQ(BarsByElement(list).Cell(2, 3, kComma), c.count) << c.name;
    EXPECT_EQ(BarsByElement(list).Cell(2, 4, kComma), c.unit) << c.name;
    // Row 5 column 1 is the first element's first diameter cell in the schedule.
    EXPECT_EQ(SteelSchedule(list).Cell(5, 1, kComma), c.cell) << c.name;
  }
  // In running metres the name shows no length, «Кол.» shows the metres rounded to tenths, and the
  // note stays in the last column.
  const CheckedList metres =
      CheckPositions({{{"П-1", "1", "А500С", "12", "", "12,34", "п.м.", "1"}}});
  EXPECT_EQ(Rows(BarsByElement(metres))[2], "1|ГОСТ 34028-2016|Ø12 А500С|12,3|0,888|п.м.");
  // 0,04 m rounds to 0,0 and is refused, while the 0,06 m above rounds to 0,1 and is accepted.
  EXPECT_EQ(CheckPositions({{{"П-1", "1", "А500С", "12", "", "0,04", "", "1"}}})
                .positions[0]
                .Fault(PositionField::Count),
            "Длина в погонных метрах должна быть не меньше 0,1");
}

TEST(SteelTables, TheSingleCountTabKeepsItsOwnExactMasses) {
  // The single-count tab works on exact figures: 1,2345 m × 0,888 = 1,0962 kg prints 1,10, and 7 ×
  // 1,0962 = 7,67 kg, not the 7,70 a schedule cell gives.
  const std::string line = SingleCount("12", "1234.5", "7", kComma);
  EXPECT_NE(line.find("1,10"), std::string::npos) << line;
  EXPECT_NE(line.find("7,67кг"), std::string::npos) << line;
}

TEST(SteelTables, TheNoteNamesEveryPositionLeftOut) {
  const std::vector<PositionText> positions = {P("Б-1", "4", "А500С", "11", "1000", "1"),
                                               P("Б-1", "5", "А500С", "12", "1000", "1"),
                                               P("", "x", "А500С", "12", "1000", "1")};
  const CheckedList list = CheckPositions(positions);
  // Only refused positions are named, in list order; a missing mark reads «без марки», and only
  // the first faulty field's message appears, lower-cased at its start, though number x is wrong
  // too.
  const std::vector<std::string> names = FaultyPositionNames(positions, list);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Б-1 поз. 4 (диаметр 11 мм отсутствует в сортаменте)",
                       "без марки поз. x (не указана марка)",
                   }));
  EXPECT_EQ(OmittedPositionsNote(names),
            "Не вошли позиции с ошибками: Б-1 поз. 4 (диаметр 11 мм отсутствует в сортаменте), "
            "без марки поз. x (не указана марка)");
  // Without refused positions there is no note at all.
  EXPECT_EQ(OmittedPositionsNote({}), "");
}

// The Windows-1251 bytes of «Б-1;1;А500С;12;1000;2» under the heading, as saved.
const std::string kListFile =
    "\xdd\xeb\xe5\xec\xe5\xed\xf2;\xcf\xee\xe7.;\xca\xeb\xe0\xf1\xf1;\xc4\xe8\xe0\xec\xe5\xf2\xf0, "
    "\xec\xec;\xc4\xeb\xe8\xed\xe0, \xec\xec;\xca\xee\xeb., \xf8\xf2\r\n"
    "\xc1-1;1;\xc0\x35\x30\x30\xd1;12;1000;2\r\n";

TEST(SteelListFile, SavesAHeadingAndCrLf) {
  // The file starts with a six-field heading, separates fields by semicolons and ends every line,
  // the last included, with CR LF.
  EXPECT_EQ(PositionListText({P("Б-1", "1", "А500С", "12", "1000", "2")}),
            "Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт\r\nБ-1;1;А500С;12;1000;2\r\n");
  // A field with the separator or a quote is quoted, and reads back whole.
  const std::vector<PositionText> quoted = {P("Б;1", "1", "А\"500\"", "12,5", "1000", "2")};
  // Quoting makes the semicolon in the mark and the quotes in the class read back unchanged.
  EXPECT_EQ(ReadPositionList(PositionListText(quoted)), quoted);
}

TEST(SteelListFile, ReadsWindows1251AndUtf8WithOrWithoutByteOrderMark) {
  const std::string utf8 =
      "Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт\nБ-1;1;А500С;12;1000;2\n";
  const std::vector<PositionText> expected = {P("Б-1", "1", "А500С", "12", "1000", "2")};
  // The bytes of kListFile have to give the same positions as the UTF-8 text, with or without a
  // byte order mark.
  EXPECT_EQ(ReadPositionList(kListFile), expected);
  EXPECT_EQ(ReadPositionList(utf8), expected);
  EXPECT_EQ(ReadPositionList("\xEF\xBB\xBF" + utf8), expected);
}

TEST(SteelListFile, KeepsBadRowsAndRefusesWhatIsNoList) {
  const std::string heading = "Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт\r\n";
  // A short row is padded with empty cells, a row of only separators is dropped, and fields past
  // the sixth stay in the count cell.
  EXPECT_EQ(ReadPositionList(heading + "Б-1;1;А500С\r\n;;;;;\r\nБ-1;2;А240;8;1000;3;4;x\r\n"),
            (std::vector<PositionText>{P("Б-1", "1", "А500С", "", "", ""),
                                       P("Б-1", "2", "А240", "8", "1000", "3;4;x")}));
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } refused[] = {
      {"empty", "", "Файл пуст: в нем нет списка позиций"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       "Файл не является списком позиций: в нем двоичные данные"},
      {"no heading", "Б-1;1;А500С;12;1000;2\r\n",
       "Файл не является списком позиций: его первая строка не «Элемент;Поз.;Класс;Диаметр, "
       "мм;Длина, мм;Кол., шт»"},
  };
  // Each refused input must throw NotAPositionList; returning anything counts as a failure.
  for (const auto& c : refused) {
    try {
      ReadPositionList(c.bytes);
      ADD_FAILURE() << c.name << " was read";
    } catch (const NotAPositionList& error) {
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
  }
}

TEST(SteelListFile, ClipboardRowsAreTabSeparatedAndSkipASpreadsheetsHeading) {
  const std::vector<PositionText> rows = {P("Б-1", "1", "А500С", "12", "1000", "2"),
                                          P("Б-1", "2", "А240", "8,5", "", "1")};
  // Clipboard rows use tabs and CR LF and carry no heading, and an empty length stays an empty
  // field between two tabs.
  EXPECT_EQ(PositionRowsText(rows), "Б-1\t1\tА500С\t12\t1000\t2\r\nБ-1\t2\tА240\t8,5\t\t1\r\n");
  // A copied spreadsheet heading row is skipped, and the last row is read without a closing line
  // break.
  EXPECT_EQ(ReadPositionRows("Элемент\tПоз.\tКласс\tДиаметр, мм\tДлина, мм\tКол., шт\n"
                             "Б-1\t1\tА500С\t12\t1000\t2\nБ-1\t2\tА240\t8,5\t\t1"),
            rows);
}

TEST(SteelListFile, NotesAndRunningMetresAddTwoColumnsOnlyWhereAPositionHasThem) {
  const std::string classic = "Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт\r\n";
  const std::string full = "Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт;Примечание;п.м.\r\n";
  const PositionText metres = {{"П-1", "2", "А500С", "12", "", "12,3", "п.м.", "1"}};
  EXPECT_EQ(PositionListText({P("Б-1", "1", "А500С", "12", "1000", "2")}),
            classic + "Б-1;1;А500С;12;1000;2\r\n");
  // One position with a note or running metres switches the whole file to the eight-field form,
  // and the other rows get two empty trailing fields.
  EXPECT_EQ(PositionListText({P("Б-1", "1", "А500С", "12", "1000", "2"), metres}),
            full + "Б-1;1;А500С;12;1000;2;;\r\nП-1;2;А500С;12;;12,3;п.м.;1\r\n");
  EXPECT_EQ(ReadPositionList(PositionListText({metres})), std::vector<PositionText>{metres});
  // In the first form a seventh field is still part of the count, as it always was.
  EXPECT_EQ(ReadPositionList(classic + "Б-1;1;А500С;12;1000;2;x\r\n")[0][PositionField::Count],
            "2;x");
  // In the eight-field form the seventh field is the note, not part of the count.
  EXPECT_EQ(ReadPositionList(full + "Б-1;1;А500С;12;1000;2;x\r\n")[0][PositionField::Note], "x");
}

TEST(SteelListFile, TablesExportAsUtf8WithByteOrderMarkAndTheNoteLast) {
  const std::string csv =
      TableCsvBytes(BarsByElement(CheckPositions(kBeam)), {",", ""}, "Не вошли позиции");
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // The heading's line break in «Масса\nед., кг» becomes a space in the CSV cell.
  EXPECT_NE(csv.find("Поз.;Обозначение;Наименование;Кол.;Масса ед., кг;Примечание\r\n"),
            std::string::npos);
  EXPECT_NE(csv.find("\r\n1;ГОСТ 34028-2016;Ø12 А500С, L = 1000;10;0,89;\r\n"), std::string::npos);
  EXPECT_TRUE(csv.ends_with("\r\nНе вошли позиции\r\n"));
}

}  // namespace
}  // namespace rebarcalc
