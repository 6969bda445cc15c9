// SPDX-License-Identifier: GPL-3.0-or-later
// The rebar calculator's tabs in a batch run: each row's entry is the one the tab's button
// appends for the same texts and options (the window tests' examples); an empty cell stands for
// the text the field starts with.
#include "rebarcalc/batch.h"

#include <gtest/gtest.h>

#include "tests/support/batch_run.h"
#include "tests/support/calculation_test_support.h"

namespace {

using test_support::kComma;
using test_support::kDot;
using test_support::RunBatchTable;

// One batch file, the separators it is read with, and the whole entry text expected from it.
// separators is a reference, so it must name an object that outlives the case, such as kComma or
// kDot.
struct EntryCase {
  const char* name;
  const char* csv;
  const common::Separators& separators;
  std::string entry;
};

// Columns are found by their header names, so each case lists only the columns it needs. Without
// «режим» a segment takes its start mode: 10000/200 gives 51 bars and 51·0,888 = 45,29 kg, while
// «-1» gives 50 and 44,40 kg. The «comma file» case shows the cells may be split by «,» as well as
// by «;». The grouped mass in the entry uses a no-break space.
TEST(RebarcalcBatch, EachTabWritesTheEntryOfItsWindow) {
  const EntryCase kCases[] = {
      {"single count, every cell empty", "вкладка;d;L;n\nЕдиничный счет;;;\n", kComma,
       "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес 1 шт.  0,89кг\n\n"},
      {"single count, 10 bars of 25", "вкладка;d;L;n\nЕдиничный счет;25;;10\n", kComma,
       "Диаметр 25мм, длина 1000мм., вес 1 шт. 3,84 вес 10 шт. 38,40кг\n\n"},
      {"single count, a grouped mass", "вкладка;d;L;n\nЕдиничный счет;40;1000;10000\n", kComma,
       "Диаметр 40мм, длина 1000мм., вес 1 шт. 9,87 вес 10000 шт. 98\u00A0650,00кг\n\n"},
      {"single count, texts read up to their fault keep their notes",
       "вкладка;d;L;n\nЕдиничный счет;12 ;1000;10шт\n", kDot,
       "Диаметр 12 мм, длина 1000мм., вес 1 шт. 0.89 вес 10шт шт.  8.88кг\n"
       "Внимание: «12 » прочитано как 12\nВнимание: «10шт» прочитано как 10\n\n"},
      {"segment +1", "вкладка;Ls;s;d;Lp\nУчасток;;;;\n", kComma,
       "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    51шт, общий вес 45,29 кг\n\n"},
      {"segment -1", "вкладка;режим;Ls;s;d;Lp\nУчасток;-1;10000;200;12;1000\n", kComma,
       "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    50шт, общий вес 44,40 кг\n\n"},
      {"running metres at start", "вкладка;Lr;A;s;d;k\nПогонные метры;;;;;\n", kComma,
       "Диаметр12мм, длина 26,750 м.пог., вес 1-го м. 0,888 кг, общий вес 23,75 кг\n\n"},
      {"running metres, two directions",
       "вкладка;c;Lr;A;s;d;k\nПогонные метры;2;6000;5;200;12;35\n", kComma,
       "Диаметр12мм, длина 53,500 м.пог., вес 1-го м. 0,888 кг, общий вес 47,51 кг\n\n"},
      {"running metres, stock length of 12000 in a comma file",
       "вкладка,Lr,A,s,d,k\nПогонные метры,12000,,,,\n", kComma,
       "Диаметр12мм, длина 25,875 м.пог., вес 1-го м. 0,888 кг, общий вес 22,98 кг\n\n"},
      {"section area by count", "вкладка;n;d\nПлощадь сечения;5;12\n", kComma,
       "Диаметр 12(мм), Количество 5 (шт), площадь 5,655(кв.см)\n\n"},
      {"section area by pitch", "вкладка;режим;s;d\nПлощадь сечения;шаг;200;12\n", kDot,
       "Диаметр 12(мм), Шаг 200 (мм), площадь 5.655(кв.см)\n\n"},
  };
  // Each case is a separate batch run, so a fault in one cannot reach another.
  for (const EntryCase& c : kCases) {
    const test_support::BatchOutput out =
        RunBatchTable(rebarcalc::BatchProgram(), c.csv, c.separators);
    EXPECT_TRUE(out.succeeded) << "case " << c.name;
    // faults is empty rather than absent when every row succeeds.
    EXPECT_EQ(out.faults, "") << "case " << c.name;
    // The entries include the blank line after each entry, as the window's history has.
    EXPECT_EQ(out.entries, c.entry) << "case " << c.name;
  }
}

// A decimal comma between digits is the decimal point, and the entry shows the point: no note,
// and no «12,5» beside a result made from 12.
TEST(RebarcalcBatch, DecimalCommaIsReadAsThePointWithoutANote) {
  // «2,4» between digits is taken as 2.4, and the entry echoes the count with a point. The 12 mm
  // bar's area of 1,131 cm² times 2.4 gives 2,714, written with kComma's comma.
  const test_support::BatchOutput out = RunBatchTable(
      rebarcalc::BatchProgram(), "вкладка;режим;n;d\nПлощадь сечения;количество;2,4;12\n", kComma);
  EXPECT_EQ(out.entries, "Диаметр 12(мм), Количество 2.4 (шт), площадь 2,714(кв.см)\n\n");
}

TEST(RebarcalcBatch, MixedTabsWithAFaultingRowInTheMiddle) {
  const std::string csv =
      "вкладка;режим;c;d;L;n;Ls;s;Lp\n"
      "Единичный счет;;;25;;10;;;\n"
      "Участок;+1;;;;;10000;0;1000\n"
      "Погонные метры;;3;;;;;;\n"
      "Защитный слой;;;;;;;;\n"
      "Участок;-1;;;;;;;\n"
      // Quoted cells with line breaks: each failed row is still one line of faults.
      "\"Защитный\nслой\";;;;;;;;\n"
      "Погонные метры;;\"3\r\n4\";;;;;;\n";
  // One run over all rows; the run does not stop at its first fault.
  const test_support::BatchOutput out = RunBatchTable(rebarcalc::BatchProgram(), csv, kComma);
  EXPECT_FALSE(out.succeeded);
  EXPECT_EQ(out.faults,
            "строка 3, Участок: Floating point division by zero.\n"
            "строка 4, Погонные метры: В столбце «c» «3», ожидается «1» или «2».\n"
            "строка 5, Защитный слой: Нет вкладки «Защитный слой».\n"
            "строка 7, Защитный слой: Нет вкладки «Защитный слой».\n"
            "строка 9, Погонные метры: В столбце «c» «3 4», ожидается «1» или «2».\n");
  EXPECT_EQ(out.entries,
            "Диаметр 25мм, длина 1000мм., вес 1 шт. 3,84 вес 10 шт. 38,40кг\n\n"
            "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
            "количество    50шт, общий вес 44,40 кг\n\n");
}

// The results table gives one CSV line per row, with every column of every tab, so most cells are
// empty. m1 and mt are bare numbers with a decimal comma and no grouping (98650,00), so a
// spreadsheet can read them.
TEST(RebarcalcBatch, ResultsTableGivesEachMassAsANumber) {
  const test_support::BatchOutput out = RunBatchTable(
      rebarcalc::BatchProgram(), "вкладка;d;L;n\nЕдиничный счет;40;1000;10000\n", kComma);
  EXPECT_EQ(out.table,
            "\xEF\xBB\xBF"
            "строка;вкладка;режим;c;d;L;n;Ls;s;Lp;Lr;A;k;класс бетона;gamma_b1;класс "
            "арматуры;усилие;As_cal/As_ef;доля стыкуемых;m1, кг;mt, кг;n, шт;M, м;q, кг/м;As, "
            "см2;lan;lan_чертеж;l_l;l_l_чертеж;вывод;внимание;ошибка\r\n"
            "2;Единичный счет;;;40;1000;10000;;;;;;;;;;;;;9,87;98650,00;;;;;;;;;;;\r\n");
}

// Anchorage rows: the entry of the window's «Считать», and in the results table the exact
// lengths beside those for the drawing; an empty cell is the window's start text.
TEST(RebarcalcBatch, AnchorageRows) {
  // Anchorage rows in the batch: empty cells take the window's start texts, and row 4's 45 mm
  // diameter is refused.
  const std::string csv =
      "вкладка;класс бетона;gamma_b1;класс арматуры;d;усилие;As_cal/As_ef;доля стыкуемых\n"
      "Анкеровка;B25;;A500;16;;;\n"
      "Анкеровка;В20;0,9;А240;10;сжатие;0,5;100\n"
      "Анкеровка;В25;;А500;45;;;\n";
  // One run; rows 2 and 3 succeed although row 4 fails.
  const test_support::BatchOutput out = RunBatchTable(rebarcalc::BatchProgram(), csv, kComma);
  EXPECT_FALSE(out.succeeded);
  EXPECT_EQ(out.faults, "строка 4, Анкеровка: Диаметр 45 мм отсутствует в сортаменте.\n");
  // Only the first two entry lines are pinned; EntryLines covers the rest. On failure the whole
  // entry text is printed.
  EXPECT_TRUE(out.entries.starts_with(
      "Анкеровка и нахлестка: бетон B25, gamma_b1 = 1.0; арматура A500, ds = 16 мм; растяжение; "
      "As,cal/As,ef = 1; стыкуемых в одном сечении 50 %\n"
      "Ф16 А500 в бетоне В25, растяжение: lan = 665 мм (точно 662,86 мм; 0,3·l0,an, 15ds, "
      "200 мм меньше)\n"))
      << out.entries;
  // 210·10/(4·1,5·0,9·0,9) = 432,10; lan = 0,75·432,10·0,5 = 162,04 < 200;
  // l_l = 1,2·432,10·0,5 = 259,26 > 250 and 0,4·1,2·432,10 = 207,41
  const std::string table = out.table.substr(out.table.find("\r\n") + 2);
  // Each row gives the exact lan and l_l with their drawing lengths. The refused row leaves every
  // result empty and puts its message in the last column.
  EXPECT_EQ(
      table,
      "2;Анкеровка;;;16;;;;;;;;;B25;1;A500;растяжение;1;50;;;;;;;662,86;665;795,43;800;;;\r\n"
      "3;Анкеровка;;;10;;;;;;;;;В20;0,9;А240;сжатие;0,5;100;;;;;;;200,00;200;259,26;260;;;\r\n"
      "4;Анкеровка;;;45;;;;;;;;;В25;1;А500;растяжение;1;50;;;;;;;;;;;;;Диаметр 45 мм "
      "отсутствует в сортаменте.\r\n");
}

}  // namespace
