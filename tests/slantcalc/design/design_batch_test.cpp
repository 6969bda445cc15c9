// SPDX-License-Identifier: GPL-3.0-or-later
// The design by the current code in a batch run: rows of «СП 63 хомуты» and «СП 63 без арматуры»
// in both systems of units, classes as typed, and the results table with k, C, Qb, Qsw and the
// selection's bar, in the row's units.
#include <gtest/gtest.h>

#include "slantcalc/batch.h"
#include "tests/support/batch_run.h"
#include "tests/support/calculation_test_support.h"

namespace {

using test_support::kComma;
using test_support::RunBatchTable;

// Row 5: В12,5, Rbt = 0,00066 кН/мм2, Qb,min = 0,5·Rbt·200·360 = 23,76 кН reached at C = 3·h0,
// k = 80/23,76.
TEST(DesignBatch, RowsOfBothTabsInBothUnitsAndTheirResults) {
  const std::string csv =
      "вкладка;единицы;класс бетона;gamma_b1;класс арматуры;режим;элемент;n;d;s;b;h;h0;Q;q;N\n"
      "СП 63 хомуты;кгс, см;25;1,0;A240;проверка;;2;10;15;30;60;56;20000;0;0\n"
      "СП 63 хомуты;кН, мм;В25;1,0;А240;подбор;;2;;;300;600;560;196.2;0;0\n"
      "СП 63 без арматуры;кгс, см;B20;0,9;;;плита;;;;100;20;18;8000;100;\n"
      "СП 63 без арматуры;кН, мм;12,5;1,0;;;балка;;;;200;400;360;80;0;0\n"
      "СП 63 хомуты;кН, мм;В27;1,0;А240;проверка;;2;10;150;300;600;560;196.2;0;0\n";
  const test_support::BatchOutput out = RunBatchTable(slantcalc::BatchProgram(), csv, kComma);
  EXPECT_FALSE(out.succeeded);
  EXPECT_EQ(out.faults,
            "строка 6, СП 63 хомуты: Класс бетона «В27»: ожидается один из классов В10 ... В60 "
            "таблицы 6.8.\n");
  const std::string header =
      "\xEF\xBB\xBF"
      "строка;вкладка;класс бетона;класс арматуры;режим;элемент;арматура;нагрузка;s;A;Q;b;h0;угол;"
      "N;F;um;A1;A2;единицы;gamma_b1;n;d;h;q;Q, кг;A, см2;Q1, кг;Q2, кг;Fb, кг;Asw, см2;Nb, кг;k;C;"
      "Qb;Qsw;d принятый, мм;s принятый;вывод;внимание;ошибка\r\n";
  ASSERT_TRUE(out.table.starts_with(header)) << out.table;
  const std::string rows = out.table.substr(header.size());
  EXPECT_EQ(
      rows,
      "2;СП 63 хомуты;25;A240;проверка;;;;15;;20000;30;56;;0;;;;;кгс, см;1,0;2;10;60;0;;;;;;;;"
      "0,825535;168,0;8990,8;15235,9;10;15;Прочность обеспечена;;\r\n"
      "3;СП 63 хомуты;В25;А240;подбор;;;;;;196,2;300;560;;0;;;;;кН, мм;1,0;2;;600;0;;;;;;;;"
      "0,987392;1680;88,20;110,51;8;130;Прочность обеспечена;;\r\n"
      "4;СП 63 без арматуры;B20;;;плита;;;;;8000;100;18;;0;;;;;кгс, см;0,9;;;20;100;;;;;;;;"
      "0,398720;40,0;10032,1;0,0;;;Прочность обеспечена;;\r\n"
      "5;СП 63 без арматуры;12,5;;;балка;;;;;80;200;360;;0;;;;;кН, мм;1,0;;;400;0;;;;;;;;"
      "3,367003;1080;23,76;0,00;;;Прочность не обеспечена;;\r\n"
      "6;СП 63 хомуты;В27;А240;проверка;;;;150;;196,2;300;560;;0;;;;;кН, "
      "мм;1,0;2;10;600;0;;;;;;;;;;;;"
      ";;;;Класс бетона «В27»: ожидается один из классов В10 ... В60 таблицы 6.8.\r\n");
}

}  // namespace
