// SPDX-License-Identifier: GPL-3.0-or-later
// The programs started for a batch run, as a script or CI starts them: no display, exit status,
// the history file that «Открыть» shows, and no output file half-written.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/ui_fixture.h"

namespace {

struct Finished {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

const QByteArray kCases =
    "вкладка;класс бетона;класс арматуры;N;b;h0\n"
    "Отрыв;;240;1783,89;;\n"
    "Без арматуры;15;;;10;5\n";
const QByteArray kMethodEntries =
    "Площадь дополнительной арматуры в зоне отрыва 1.000 см2\n\n"
    "максимальная поперечная сила у грани опоры 955.6кг\n"
    "максимальная поперечная сила в конце сечения (2h0) 286.7кг\n";
const QByteArray kCodeLine =
    "Внимание: по СП 63.13330.2018 Qb не более 955.7 кг; при C = 2h0 286.7 кг; при C >= 3h0 191.1 "
    "кг";
// As at a first run, the current code's switch is on.
const QByteArray kEntries = kMethodEntries + kCodeLine + "\n\n";

class BatchCommandTest : public ui_test::UiTest {
 protected:
  // Runs a program with no display at all, the C locale («.» and «,») and preferences of the
  // test's own (an empty folder: nothing kept yet, as at a first run).
  Finished Run(const char* program, const QStringList& arguments,
               const QByteArray& input = {}) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(program), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
  }
  QString ConfigHome() const { return config_.path(); }

  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = Path(name);
    ui_test::WriteBytes(path, bytes);
    return path;
  }
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

 private:
  QTemporaryDir dir_;
  QTemporaryDir config_;
};

TEST_F(BatchCommandTest, ExitStatusTellsHowTheRunWent) {
  const QString cases = Write("cases.csv", kCases);
  const QString failing = Write("failing.csv", kCases + "Отрыв;;;1;;\n");
  const QString empty = Write("empty.csv", "");
  const struct {
    const char* name;
    QStringList arguments;
    int status;
    QByteArray out;
    QByteArray err;
  } kRuns[] = {
      {"every row succeeds", {"--batch", cases}, 0, kEntries, ""},
      {"a row fails",
       {"--batch", failing},
       1,
       kEntries,
       "строка 4, Отрыв: Не выбран класс арматуры.\n"},
      {"no such table", {"--batch", Path("missing.csv")}, 2, "", ""},
      {"an empty table", {"--batch", empty}, 2, "", "Нет строки заголовка.\n"},
      {"an unknown option", {"--batch", cases, "--colour"}, 2, "", ""},
      {"a wrong switch", {"--batch", cases, "--current-code=maybe"}, 2, "", ""},
      {"the switch given", {"--batch", cases, "--current-code=off"}, 0, kMethodEntries + "\n", ""},
  };
  for (const auto& run : kRuns) {
    const Finished done = Run(SLANTCALC_EXECUTABLE, run.arguments);
    EXPECT_EQ(done.status, run.status) << run.name << ": " << done.err.toStdString();
    EXPECT_EQ(done.out, run.out) << run.name;
    if (!run.err.isEmpty()) {
      EXPECT_EQ(done.err, run.err) << run.name;
    }
    if (run.status == 2) {
      EXPECT_FALSE(done.err.isEmpty()) << run.name;
    }
  }
}

TEST_F(BatchCommandTest, ReadsStandardInputAndHelpNamesTheOptions) {
  // rebarcalc has no check by the current code: the option is taken and changes nothing.
  for (const QStringList& options : {QStringList{}, QStringList{"--current-code=on"}}) {
    const Finished piped = Run(REBARCALC_EXECUTABLE, QStringList{"--batch", "-"} + options,
                               "вкладка;n;d\nПлощадь сечения;5;12\n");
    EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.out, "Диаметр 12(мм), Количество 5 (шт), площадь 5.655(кв.см)\n\n");
  }

  const Finished help = Run(REBARCALC_EXECUTABLE, {"--batch", "-", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--batch", "--history", "--csv", "--sheet", "--current-code"}) {
    EXPECT_TRUE(help.out.contains(option)) << option;
  }
}

// Without --current-code the run follows «Сверять с СП 63.13330.2018» as the window keeps it, on
// at first; the option sets it for the run either way.
TEST_F(BatchCommandTest, CurrentCodeLinesFollowTheKeptSwitchUnlessSet) {
  const QString cases = Write("stirrups.csv",
                              "вкладка;класс бетона;класс арматуры;s;A;b;h0\n"
                              "Хомуты;20;240;15;0.57;30;50\n");
  const QByteArray method =
      "Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50\n"
      "Поперечная сила   19,316.9 кг\n";
  const QByteArray withCode = method +
                              "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает "
                              "11,819.6 кг (наименьшее по C, C "
                              ">= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)\n\n";
  const QByteArray withoutCode = method + "\n";
  const auto expectRuns = [&](const char* kept,
                              std::initializer_list<std::pair<QStringList, QByteArray>> runs) {
    for (const auto& [options, out] : runs) {
      const Finished done = Run(SLANTCALC_EXECUTABLE, QStringList{"--batch", cases} + options);
      EXPECT_EQ(done.status, 0) << kept << ": " << done.err.toStdString();
      EXPECT_EQ(done.out, out) << kept << ", " << options.join(' ').toStdString();
    }
  };
  expectRuns(
      "nothing kept",
      {{{}, withCode}, {{"--current-code=off"}, withoutCode}, {{"--current-code=on"}, withCode}});

  // Switched off in the window, with its preferences where the program finds them.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ConfigHome());
  {
    slantcalc::TForm1 form;
    EXPECT_TRUE(form.CompareWithCode->isChecked());
    form.CompareWithCode->trigger();
  }
  static QTemporaryDir untouched;  // the other tests find nothing kept
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, untouched.path());
  expectRuns("kept off", {{{}, withoutCode},
                          {{"--current-code=on"}, withCode},
                          {{"--current-code=off"}, withoutCode}});
}

// The entries are appended by the history's own rules, and «Открыть» shows the file's text.
TEST_F(BatchCommandTest, HistoryFileOpensInTheWindowWithTheEntries) {
  // An earlier history in Windows-1251 whose last line has no break: as in the window, each line
  // appended then starts with the break, and the entry's closing empty line is the last break.
  const QString history = Write("history.txt", "\xC1\xE0\xEB\xEA\xE0\r\n\xE2\xFB\xF8\xE5");
  const Finished done =
      Run(SLANTCALC_EXECUTABLE, {"--batch", Write("cases.csv", kCases), "--history", history});
  EXPECT_EQ(done.status, 0) << done.err.toStdString();
  EXPECT_EQ(done.out, "");
  const QString expected =
      "Балка\r\nвыше\r\n"
      "Площадь дополнительной арматуры в зоне отрыва 1.000 см2\r\n\r\n"
      "максимальная поперечная сила у грани опоры 955.6кг\r\n"
      "максимальная поперечная сила в конце сечения (2h0) 286.7кг\r\n" +
      QString::fromUtf8(kCodeLine) + "\r\n";
  // «...в зоне отрыва» in Windows-1251 bytes, the text's first appended line.
  EXPECT_TRUE(
      ui_test::ReadBytes(history).startsWith("\xC1\xE0\xEB\xEA\xE0\r\n\xE2\xFB\xF8\xE5\r\n"
                                             "\xCF\xEB\xEE\xF9\xE0\xE4\xFC"));

  slantcalc::TForm1 form;
  common::FileDialog::SetAnswerForTests([&](const common::FileDialog&) { return history; });
  form.Button4->click();
  common::FileDialog::SetAnswerForTests({});
  EXPECT_EQ(form.Memo1->Text(), expected);
}

TEST_F(BatchCommandTest, ResultsTableIsWrittenWhole) {
  const QString table = Path("results.csv");
  const Finished done =
      Run(SLANTCALC_EXECUTABLE, {"--batch", Write("cases.csv", kCases), "--csv", table});
  EXPECT_EQ(done.status, 0);
  const QByteArray bytes = ui_test::ReadBytes(table);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFстрока;вкладка;")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n3;Без арматуры;15;;;плита;;;;;;10;5;;;;;;;;;955.6;286.7;;;;;\"" +
                             kCodeLine + "\";\r\n"))
      << bytes.toStdString();
}

// A run that cannot finish replaces neither file: the history and the table keep their bytes, and
// no temporary file is left beside them.
TEST_F(BatchCommandTest, FailedRunLeavesTheFilesAsTheyWere) {
  const QString history = Write("history.txt", "old\r\n");
  const QString table = Write("results.csv", "old table");
  const struct {
    const char* name;
    QStringList arguments;
  } kRuns[] = {
      {"empty table", {"--batch", Write("empty.csv", ""), "--csv", table}},
      {"table in a missing folder",
       {"--batch", Write("cases.csv", kCases), "--csv", Path("missing/results.csv")}},
  };
  for (const auto& run : kRuns) {
    const Finished done =
        Run(SLANTCALC_EXECUTABLE, run.arguments + QStringList{"--history", history});
    EXPECT_EQ(done.status, 2) << run.name;
    EXPECT_EQ(ui_test::ReadBytes(history), "old\r\n") << run.name;
    EXPECT_EQ(ui_test::ReadBytes(table), "old table") << run.name;
    EXPECT_EQ(QDir(QFileInfo(history).path()).entryList(QDir::Files).size(), 4) << run.name;
  }
}

}  // namespace
