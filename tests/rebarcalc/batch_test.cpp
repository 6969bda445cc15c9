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

struct EntryCase {
  const char* name;
  const char* csv;
  const common::Separators& separators;
  std::string entry;
};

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
  for (const EntryCase& c : kCases) {
    const test_support::BatchOutput out =
        RunBatchTable(rebarcalc::BatchProgram(), c.csv, c.separators);
    EXPECT_TRUE(out.succeeded) << "case " << c.name;
    EXPECT_EQ(out.faults, "") << "case " << c.name;
    EXPECT_EQ(out.entries, c.entry) << "case " << c.name;
  }
}

// A decimal comma between digits is the decimal point, and the entry shows the point: no note,
// and no «12,5» beside a result made from 12.
TEST(RebarcalcBatch, DecimalCommaIsReadAsThePointWithoutANote) {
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

TEST(RebarcalcBatch, ResultsTableGivesEachMassAsANumber) {
  const test_support::BatchOutput out = RunBatchTable(
      rebarcalc::BatchProgram(), "вкладка;d;L;n\nЕдиничный счет;40;1000;10000\n", kComma);
  EXPECT_EQ(out.table,
            "\xEF\xBB\xBF"
            "строка;вкладка;режим;c;d;L;n;Ls;s;Lp;Lr;A;k;m1, кг;mt, кг;n, шт;M, м;q, кг/м;As, "
            "см2;вывод;внимание;ошибка\r\n"
            "2;Единичный счет;;;40;1000;10000;;;;;;;9,87;98650,00;;;;;;;\r\n");
}

}  // namespace
