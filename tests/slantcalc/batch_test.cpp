// SPDX-License-Identifier: GPL-3.0-or-later
// The inclined-section calculator's tabs in a batch run: each row's entry is the one the tab's
// «Считать» appends for the same texts and options (the window tests' worked examples).
#include "slantcalc/batch.h"

#include <gtest/gtest.h>

#include "tests/support/batch_run.h"
#include "tests/support/calculation_test_support.h"

namespace {

using test_support::Joined;
using test_support::kComma;
using test_support::kDot;
using test_support::RunBatchTable;

struct EntryCase {
  const char* name;
  const char* csv;
  // Held by reference: every case binds kDot or kComma, so those constants must outlive kCases.
  const common::Separators& separators;
  // The lines the matching window appends, in order; the trailing empty strings belong to the
  // expected entry, so the blank lines after a result are checked too.
  std::vector<std::string> entry;
};

TEST(SlantcalcBatch, EachTabWritesTheEntryOfItsWindow) {
  // A decimal comma in a cell is echoed with a dot and gives no warning: 0,57 comes out as 0.57,
  // 1783,89 is accepted, and 30,0 echoes as 30.0. The separators only change how results print:
  // 19,316.9 with kDot, and 19 316,9 with a no-break space under kComma. A cell the reader stops
  // partway through, such as «7000 кг», is echoed as typed and keeps its «прочитано как» note. A
  // quoted step of 15 with a line break echoes as «15 » on one line.
  const EntryCase kCases[] = {
      {"stirrups check",
       "вкладка;класс бетона;класс арматуры;s;A;b;h0\nХомуты;20;240;15;0.57;30;50\n",
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   19,316.9 кг", ""}},
      {"stirrups check, regional comma and a decimal comma in the cell",
       "вкладка;класс бетона;класс арматуры;s;A;b;h0\nХомуты;20;240;15;0,57;30;50\n",
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   19\u00A0316,9 кг", ""}},
      {"stirrups check, a quoted cell with a line break: one line, as a field holds it",
       "вкладка;класс бетона;класс арматуры;s;A;b;h0\nХомуты;20;240;\"15\r\n\";0.57;30;50\n",
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15 см, сечение 30x50",
        "Поперечная сила   19,316.9 кг", "Внимание: «15 » прочитано как 15", ""}},
      {"stirrups select",
       "вкладка;режим;класс бетона;класс арматуры;s;Q;b;h0\nХомуты;подбор;20;240;15;10000;30;50\n",
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 Поперечная сила 10000кг",
        "Площадь сечения хомутов 0.153 см2", ""}},
      {"bent-up bars check",
       "вкладка;класс арматуры;угол;A\nОтгибы;240;45;2.01\n",
       kDot,
       {"Класс арматуры А240C1, площадь 2.01 см2,  угол 45град", "Поперечная сила   2,535.4 кг",
        ""}},
      {"bent-up bars select",
       "вкладка;режим;класс арматуры;угол;Q\nОтгибы;подбор;240;45;5000\n",
       kDot,
       {"Класс арматуры А240C1,   угол  45 град", "Площадь сечения отгибов 3.964 см2", ""}},
      {"solid slab",
       "вкладка;класс бетона;b;h0\nБез арматуры;15;10;5\n",
       kDot,
       {"максимальная поперечная сила у грани опоры 955.6кг",
        "максимальная поперечная сила в конце сечения (2h0) 286.7кг", ""}},
      {"beam or rib",
       "вкладка;элемент;класс бетона;b;h0\nБез арматуры;балка;20;20;40\n",
       kDot,
       {"максимальная поперечная сила у грани опоры 14,678.9кг",
        "максимальная поперечная сила в конце сечения (2h0) 4,403.7кг", ""}},
      {"pull-off by stirrups, no angle column",
       "вкладка;класс арматуры;N\nОтрыв;240;1783.89\n",
       kDot,
       {"Площадь дополнительной арматуры в зоне отрыва 1.000 см2", ""}},
      {"pull-off by bent-up bars",
       "вкладка;арматура;класс арматуры;N;угол\nОтрыв;отгибы;240;1783.89;30\n",
       kDot,
       {"Площадь дополнительной арматуры в зоне отрыва 2.000 см2", "Угол 30 град."}},
      {"pull-off by bent-up bars, angle typed with a decimal comma",
       "вкладка;арматура;класс арматуры;N;угол\nОтрыв;отгибы;240;1783,89;30,0\n",
       kDot,
       {"Площадь дополнительной арматуры в зоне отрыва 2.000 см2", "Угол 30.0 град."}},
      {"punching without reinforcement",
       "вкладка;класс бетона;класс арматуры;F;um;h0\nПродавливание;15;240;5000;100;10\n",
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"punching with reinforcement",
       "вкладка;класс бетона;класс арматуры;F;um;h0\nПродавливание;15;240;9429.09;100;10\n",
       kDot,
       {"7,645.2 < 9429.09 Необходима поперечная арматура",
        "Площадь поперечного армирования 1.00 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 1.25 см2", "", ""}},
      {"local bearing, non-uniform load",
       "вкладка;класс бетона;A1;A2;N\nСмятие;15;100;100;7000\n",
       kDot,
       {"Необходимо косвеное армирование", "6,450.00<7000", ""}},
      {"local bearing, uniform load",
       "вкладка;нагрузка;класс бетона;A1;A2;N\nСмятие;равномерная;15;100;100;7000\n",
       kDot,
       {"Прочность сечения достаточна", "8,600.00>7000", ""}},
      {"beam or rib, regional comma",
       "вкладка;элемент;класс бетона;b;h0\nБез арматуры;балка;20;20;40\n",
       kComma,
       {"максимальная поперечная сила у грани опоры 14\u00A0678,9кг",
        "максимальная поперечная сила в конце сечения (2h0) 4\u00A0403,7кг", ""}},
      {"punching with reinforcement, regional comma",
       "вкладка;класс бетона;класс арматуры;F;um;h0\nПродавливание;15;240;9429,09;100;10\n",
       kComma,
       {"7\u00A0645,2 < 9429.09 Необходима поперечная арматура",
        "Площадь поперечного армирования 1,00 см2",
        "Внимание: с коэффициентом 0,8 к усилию арматуры площадь 1,25 см2", "", ""}},
      {"local bearing, uniform load, regional comma",
       "вкладка;нагрузка;класс бетона;A1;A2;N\nСмятие;равномерная;15;100;100;7000\n",
       kComma,
       {"Прочность сечения достаточна", "8\u00A0600,00>7000", ""}},
      {"a comma file: quoted decimal commas, blanks around the names",
       "вкладка , класс бетона , A1,A2,N\r\nСмятие,15,\"100,0\",100,7000\r\n",
       kDot,
       {"Необходимо косвеное армирование", "6,450.00<7000", ""}},
      {"a text the reader reads up to its fault keeps its note",
       "вкладка;класс бетона;A1;A2;N\nСмятие;15;100;100;7000 кг\n",
       kDot,
       {"Необходимо косвеное армирование", "6,450.00<7000 кг",
        "Внимание: «7000 кг» прочитано как 7000", ""}},
  };
  // Each case runs through a fresh BatchProgram, so nothing carries from one case to the next. The
  // case name is streamed into every failed expectation.
  for (const EntryCase& c : kCases) {
    const test_support::BatchOutput out =
        RunBatchTable(slantcalc::BatchProgram(), c.csv, c.separators);
    EXPECT_TRUE(out.succeeded) << "case " << c.name;
    // A row that computes must leave the fault stream empty. Its entry must then match exactly,
    // blank lines included.
    EXPECT_EQ(out.faults, "") << "case " << c.name;
    EXPECT_EQ(out.entries, Joined(c.entry)) << "case " << c.name;
  }
}

// Rows that fail are named on the fault stream with the error box's words; the rows around them
// still come out, and the run reports the failure.
TEST(SlantcalcBatch, FailedRowsAreNamedAndTheOthersRun) {
  const std::string csv =
      "вкладка;класс бетона;класс арматуры;s;A;b;h0;N\n"
      "Отрыв;;240;;;;;1783.89\n"
      "Хомуты;20;240;0;0.57;30;50\n"  // a zero step
      ";;;;;;;\n"                     // an empty row is no case
      "Защитный слой;;;;;;;\n"
      "Хомуты;27;240;15;0.57;30;50\n"
      "Отрыв;;;;;;;1783.89\n"
      "Без арматуры;15;;;;10;5\n"
      "Смятие;15;;;;;;7000\n"
      "Продавливание;15;240;;;;;\n"
      "Хомуты;20;240;15;0.57;30;50\n";
  const test_support::BatchOutput out = RunBatchTable(slantcalc::BatchProgram(), csv, kDot);
  // One failed row is enough for succeeded to be false, even though three rows still write their
  // entries.
  EXPECT_FALSE(out.succeeded);
  EXPECT_EQ(out.faults,
            "строка 3, Хомуты: Floating point division by zero.\n"
            "строка 5, Защитный слой: Нет вкладки «Защитный слой».\n"
            "строка 6, Хомуты: «27» нет в списке «класс бетона»: 15, 20, 25, 30, 35, 40.\n"
            "строка 7, Отрыв: Не выбран класс арматуры.\n"
            "строка 9, Смятие: Нет столбца «A1».\n"
            "строка 10, Продавливание: Нет столбца «F».\n");
  // Entries come only from rows 2, 8 and 11, in row order, each ending with a blank line. Row 2 is
  // the pull-off with no арматура column, as in the stirrups case above. Row 8 has no элемент
  // column and gives the solid-slab numbers.
  EXPECT_EQ(out.entries,
            "Площадь дополнительной арматуры в зоне отрыва 1.000 см2\n\n"
            "максимальная поперечная сила у грани опоры 955.6кг\n"
            "максимальная поперечная сила в конце сечения (2h0) 286.7кг\n\n"
            "Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50\n"
            "Поперечная сила   19,316.9 кг\n\n");
}

// Structural faults name the row, and a wrong word names its column and the accepted words.
// Without a вкладка column the row is named without a tab, since it has none.
TEST(SlantcalcBatch, WrongTabOrModeNamesTheCell) {
  const struct {
    const char* csv;
    const char* fault;
  } kCases[] = {
      {"класс бетона;b;h0\n20;30;50\n", "строка 2: Нет столбца «вкладка».\n"},
      {"вкладка;элемент;класс бетона;b;h0\nБез арматуры;ребро;20;30;50\n",
       "строка 2, Без арматуры: В столбце «элемент» «ребро», ожидается «плита» или «балка».\n"},
  };
  // Both tables must fail and write no entry at all.
  for (const auto& c : kCases) {
    const test_support::BatchOutput out = RunBatchTable(slantcalc::BatchProgram(), c.csv, kDot);
    EXPECT_FALSE(out.succeeded) << c.csv;
    EXPECT_EQ(out.faults, c.fault) << c.csv;
    EXPECT_EQ(out.entries, "") << c.csv;
  }
}

// A table as an engineer fills it: classes with their letters, Latin or Cyrillic, in either case,
// and mode words with capitals and blanks, each row giving its window's entry; the results table
// shows the classes as the lists name them.
TEST(SlantcalcBatch, ClassesAndModesAsPeopleWriteThem) {
  // The rows mix Latin B/A with Cyrillic В/А, lower case, a blank inside «В 20», and mode words
  // with capitals and surrounding blanks. Both stirrups rows must give the same entry, shown with
  // the list's names В20 and А240C1.
  const std::string csv =
      "вкладка;режим;элемент;класс бетона;класс арматуры;s;Q;A;b;h0;угол\n"
      "Хомуты;Подбор;;B20;A240;15;10000;;30;50;\n"
      "Хомуты; ПОДБОР ;;в20;а240;15;10000;;30;50;\n"
      "Без арматуры;;Балка;В 20;;;;;20;40;\n"
      "Отгибы;Проверка;;;А240;;;2.01;;;45\n";
  const test_support::BatchOutput out = RunBatchTable(slantcalc::BatchProgram(), csv, kDot);
  EXPECT_TRUE(out.succeeded);
  EXPECT_EQ(out.faults, "");
  const std::string stirrups =
      "Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 Поперечная сила 10000кг\n"
      "Площадь сечения хомутов 0.153 см2\n\n";
  EXPECT_EQ(out.entries, stirrups + stirrups +
                             "максимальная поперечная сила у грани опоры 14,678.9кг\n"
                             "максимальная поперечная сила в конце сечения (2h0) 4,403.7кг\n\n"
                             "Класс арматуры А240C1, площадь 2.01 см2,  угол 45град\n"
                             "Поперечная сила   2,535.4 кг\n\n");
  // The number 20 is in the concrete list, so «A20» is refused for its letter alone. «B45» is
  // refused for its number.
  const test_support::BatchOutput refused = RunBatchTable(
      slantcalc::BatchProgram(),
      "вкладка;класс бетона;b;h0\nБез арматуры;A20;20;40\nБез арматуры;B45;20;40\n", kDot);
  EXPECT_EQ(refused.faults,
            "строка 2, Без арматуры: «A20» нет в списке «класс бетона»: 15, 20, 25, 30, 35, 40.\n"
            "строка 3, Без арматуры: «B45» нет в списке «класс бетона»: 15, 20, 25, 30, 35, 40.\n");
}

// A fault an empty class cell causes is written as the window's error box writes it, the classes
// not picked after the fault's own text, concrete first, on the one line of the row, and so in
// the results table's error cell.
TEST(SlantcalcBatch, AFaultOfAnEmptyClassNamesTheClass) {
  // Each empty class here ends in a division by zero. The fault is then followed by one «Не выбран
  // класс …» sentence for each class the tab takes and leaves empty, concrete before rebar. The
  // bent-up bars on row 4 take no concrete class, so only the rebar class is named. Row 5 picks
  // both classes, and its zero step gives the division fault alone.
  const std::string csv =
      "вкладка;режим;класс бетона;класс арматуры;s;Q;A;b;h0;F;um;угол\n"
      "Продавливание;;15;;;;;;10;9429.09;100;\n"
      "Хомуты;подбор;;;15;10000;;30;50;;;\n"
      "Отгибы;подбор;;;;5000;;;;;;45\n"
      "Хомуты;проверка;20;240;0;;0.57;30;50;;;\n";  // every class picked: the fault alone
  const test_support::BatchOutput out = RunBatchTable(slantcalc::BatchProgram(), csv, kDot);
  EXPECT_FALSE(out.succeeded);
  EXPECT_EQ(out.faults,
            "строка 2, Продавливание: Floating point division by zero. Не выбран класс "
            "арматуры.\n"
            "строка 3, Хомуты: Floating point division by zero. Не выбран класс бетона. Не "
            "выбран класс арматуры.\n"
            "строка 4, Отгибы: Floating point division by zero. Не выбран класс арматуры.\n"
            "строка 5, Хомуты: Floating point division by zero.\n");
  // The results table's error cell holds the same joined text, as the last cell of its CRLF-ended
  // row.
  EXPECT_NE(out.table.find(";Floating point division by zero. Не выбран класс арматуры.\r\n"),
            std::string::npos)
      << out.table;
}

// The table for the spreadsheet: inputs as read and results as numbers with the regional decimal
// separator and no grouping, the verdict and the warnings as text, and the failed row's error.
TEST(SlantcalcBatch, ResultsTableHoldsNumbersInTheRegionalForm) {
  const std::string csv =
      "вкладка;класс бетона;класс арматуры;F;um;h0;s;A;b\n"
      "Продавливание;15;240;9429,09;100;10;;;\n"
      "Хомуты;20;240;;;50;15;0,57;30\n"
      "Хомуты;20;240;;;50;0;0,57;30\n";
  // Under kComma the results take a decimal comma; the inputs are kept as they were read.
  const test_support::BatchOutput out = RunBatchTable(slantcalc::BatchProgram(), csv, kComma);
  // The table opens with three fixed bytes, then a header in its own fixed column order rather
  // than the input's: row number, tab, classes, mode words, inputs, results, verdict, warning,
  // error. Results drop grouping, so the window's 7 645,2 becomes 7645,2 and 19 316,9 becomes
  // 19316,9. Stirrups rows fill режим with the default проверка, while punching leaves it empty.
  // The failed row keeps its inputs and fills only the error cell.
  EXPECT_EQ(
      out.table,
      "\xEF\xBB\xBF"
      "строка;вкладка;класс бетона;класс арматуры;режим;элемент;арматура;нагрузка;s;A;Q;b;h0;угол;"
      "N;F;um;A1;A2;Q, кг;A, см2;Q1, кг;Q2, кг;Fb, кг;Asw, см2;Nb, кг;вывод;внимание;ошибка\r\n"
      "2;Продавливание;15;240;;;;;;;;;10;;;9429,09;100;;;;;;;7645,2;1,00;;Необходима поперечная "
      "арматура;Внимание: с коэффициентом 0,8 к усилию арматуры площадь 1,25 см2;\r\n"
      "3;Хомуты;20;240;проверка;;;;15;0,57;;30;50;;;;;;;19316,9;;;;;;;;;\r\n"
      "4;Хомуты;20;240;проверка;;;;0;0,57;;30;50;;;;;;;;;;;;;;;;Floating point division by "
      "zero.\r\n");
}

// The current code's lines come out as the run sets them, on every tab that checks by the code.
TEST(SlantcalcBatch, CurrentCodeLinesAsTheRunSetsThem) {
  const std::string csv =
      "вкладка;элемент;класс бетона;класс арматуры;s;A;b;h0;F;um;A1;A2;N\n"
      "Хомуты;;20;240;15;0.57;30;50;;;;;\n"
      "Без арматуры;плита;30;;;;30;50;;;;;\n"
      "Продавливание;;30;400;;;;25;36000;120;;;\n"
      "Смятие;;15;;;;;;;;100;200;5000\n";
  // Each text is searched for as a substring. The first one also contains the ordinary result
  // line, so the code warning must follow that line directly.
  const char* const kCodeLines[] = {
      "Поперечная сила   19,316.9 кг\n"
      "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,819.6 кг (наименьшее по "
      "C, C >= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)\n\n",
      "\nВнимание: по СП 63.13330.2018 Qb не более 43,960.2 кг; при C = 2h0 13,188.1 кг; при C >= "
      "3h0 8,792.0 кг\n",
      "\nВнимание: по СП 63.13330.2018 площадь поперечного армирования по всему контуру 3.86 см2 "
      "(qsw = 91.59 кг/см; не менее 0.25·Fb,ult, п. 8.1.48)\n",
      "\nВнимание: по СП 63.13330.2018 сечение воспринимает 7,352.18 кг\n",
  };
  common::batch::Options options;
  // Only this option adds the lines; the same table is run again with it off below.
  options.currentCode = true;
  const test_support::BatchOutput on = RunBatchTable(slantcalc::BatchProgram(), csv, kDot, options);
  EXPECT_TRUE(on.succeeded) << on.faults;
  for (const char* line : kCodeLines) {
    EXPECT_NE(on.entries.find(line), std::string::npos) << line << "\nin\n" << on.entries;
  }

  // With the option off, no line may name the code, and the first entry must be exactly the plain
  // stirrups entry. The option therefore adds lines without changing the ordinary ones.
  options.currentCode = false;
  const test_support::BatchOutput off =
      RunBatchTable(slantcalc::BatchProgram(), csv, kDot, options);
  EXPECT_TRUE(off.succeeded) << off.faults;
  EXPECT_EQ(off.entries.find("СП 63.13330.2018"), std::string::npos) << off.entries;
  EXPECT_TRUE(
      off.entries.starts_with("Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, "
                              "шаг 15см, сечение 30x50\nПоперечная сила   19,316.9 кг\n\n"))
      << off.entries;
}

TEST(SlantcalcBatch, SheetFollowsEachEntry) {
  common::batch::Options options;
  // With sheet on, each entry is followed by its calculation sheet. The sheet starts with the
  // tab's name on its own line, carries the formula steps, and the output still ends with a blank
  // line.
  options.sheet = true;
  const test_support::BatchOutput out =
      RunBatchTable(slantcalc::BatchProgram(), "вкладка;класс бетона;b;h0\nБез арматуры;15;10;5\n",
                    kDot, options);
  const std::string entry =
      "максимальная поперечная сила у грани опоры 955.6кг\n"
      "максимальная поперечная сила в конце сечения (2h0) 286.7кг\n\n";
  ASSERT_TRUE(out.entries.starts_with(entry + "Без арматуры\n")) << out.entries;
  EXPECT_NE(out.entries.find("Q1 = k1·Rbt·b·h0 = "), std::string::npos) << out.entries;
  EXPECT_TRUE(out.entries.ends_with("\n\n"));
}

}  // namespace
