// SPDX-License-Identifier: GPL-3.0-or-later
// Histories on paper and in PDF files, read back with the poppler tools: what the pages say, how
// the lines run over the pages, and what a failed, cancelled or long write leaves behind.
#include "common/ui/printing/history_printer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/ui/app/application.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_actions.h"
#include "common/ui/history/history_log.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"
#ifndef _WIN32
#include <sys/inotify.h>
#include <unistd.h>

#include "tests/support/file_size_limit.h"
#endif
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::FileDialog;
using common::HistoryLog;

// The poppler tools that read the PDF files back are Linux programs.
#ifdef _WIN32
#define SKIP_WITHOUT_POPPLER() GTEST_SKIP() << "the poppler tools run on Linux only"
#else
#define SKIP_WITHOUT_POPPLER() static_cast<void>(0)
#endif

QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(120000)) << tool.toStdString();
  EXPECT_EQ(process.exitCode(), 0)
      << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, in reading order.
QStringList PagesOf(const QString& pdf) {
  QStringList pages = RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"}).split(u'\f');
  pages.removeLast();  // what follows the last page's form feed
  return pages;
}

// The printed lines of a text, each with its blanks collapsed: poppler writes every blank of a
// PDF, the no-break space too, as one space, and leaves out lines that have nothing printed.
QStringList LinesOf(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression("\r\n|\n"))) {
    if (!line.simplified().isEmpty()) lines += line.simplified();
  }
  return lines;
}

// The words of a text in order; a word cut at the end of a printed line would show as two.
QStringList WordsOf(const QStringList& lines) {
  return lines.join(u' ').split(u' ', Qt::SkipEmptyParts);
}

QString HeaderNow(const QString& subject) {
  return subject + " — " + QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm");
}

// The body of a page: its lines without the header (first) and the footer (last).
QStringList BodyOf(const QString& page) {
  const QStringList lines = LinesOf(page);
  return lines.mid(1, lines.size() - 2);
}

#ifndef _WIN32
// The names of the files made in a folder from now on, as the system reports them: each is seen,
// however soon it is gone again.
class FilesMade {
 public:
  explicit FilesMade(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO), 0);
  }
  ~FilesMade() { close(fd_); }
  FilesMade(const FilesMade&) = delete;
  FilesMade& operator=(const FilesMade&) = delete;

  // Those made since the last call.
  QStringList Names() {
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) names += QFile::decodeName(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int fd_;
};
#endif

// A bare log gets its context actions as the windows give them, with a sheet action of its own.
void GiveActions(HistoryLog& log) {
  common::AddHistoryActions(&log, new QAction("Ход расчета…", &log));
}

QAction* ActionOf(HistoryLog* log, const char* name) {
  auto* action = log->findChild<QAction*>(name);
  EXPECT_NE(action, nullptr) << name;
  return action;
}

class HistoryPrinterTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    common::SetRegionalSeparators({",", "\u00A0"});
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
  }
  void TearDown() override {
    common::SetErrorBoxHookForTests({});
    common::SetPrintProgressHookForTests({});
    FileDialog::SetAnswerForTests({});
    common::SetRegionalSeparators({".", ","});
  }

  // The PDF save dialog answers `answer` (nothing: Cancel) and notes what it offered.
  void AnswerPdfDialog(std::optional<QString> answer) {
    FileDialog::SetAnswerForTests([this, answer](const FileDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "PdfDialog");
      offered.push_back(dialog.Offered());
      return answer;
    });
  }

  // Runs `act` once a modal widget of type T is up; the timer is gone with the test.
  template <typename T>
  void WhenShown(std::function<void(T*)> act) {
    ui_test::WhenShown<T>(&timers_, std::move(act));
  }

  std::vector<QString> errors;
  std::vector<QString> offered;

 private:
  QObject timers_;
};

// Each program's window, three results on its first tab, saved through the log's own action.
TEST_F(HistoryPrinterTest, ThreeResultsOfEitherProgramMakeOnePageWithHeaderLinesAndFooter) {
  SKIP_WITHOUT_POPPLER();
  slantcalc::TForm1 slant;
  rebarcalc::TForm1 rebar;
  struct Case {
    const char* name;
    QWidget* window;
    std::function<HistoryLog*()> calculateThreeTimes;  // returns the log
    QString subject;
    HistoryLog* otherTab;
    QString otherCaption;
  };
  const Case cases[] = {
      {"slantcalc", &slant,
       [&] {
         for (const char* width : {"30", "300", "3000"}) {
           slant.ComboBox1->setCurrentIndex(slant.ComboBox1->findText("20"));
           slant.ComboBox2->setCurrentIndex(slant.ComboBox2->findText("240"));
           slant.Edit1->setText("15");
           // Few stirrups: the current code gives more, so each entry is the method's lines alone,
           // none of them wider than the page.
           slant.Edit2->setText("0.01");
           slant.Edit3->setText(width);
           slant.Edit4->setText("50");
           slant.Button1->click();
         }
         return slant.Memo1;
       },
       "Расчет наклонных сечений — Хомуты", slant.Memo6, "Смятие"},
      {"rebarcalc", &rebar,
       [&] {
         for (const char* count : {"1", "20", "3000"}) {
           rebar.Edit3->setText(count);
           rebar.Button3->click();
         }
         return rebar.Memo1;
       },
       "Арматура — Единичный счет", rebar.Memo6, "Площадь сечения"},
  };
  for (const Case& c : cases) {
    c.window->show();
    HistoryLog* log = c.calculateThreeTimes();
    const QStringList history = LinesOf(log->Text());
    ASSERT_GE(history.size(), 3) << c.name;
    ASSERT_TRUE(log->Text().contains(u'\u00A0')) << c.name << ": a thousands separator to print";
    const QString pdf = PathOf(QString(c.name) + ".pdf");
    offered.clear();
    AnswerPdfDialog(PathOf(c.name));  // the dialog adds the extension

    const QString before = HeaderNow(c.subject);
    ActionOf(log, "SaveHistoryAsPdf")->trigger();
    const QString after = HeaderNow(c.subject);

    EXPECT_EQ(errors, std::vector<QString>{}) << c.name;
    ASSERT_EQ(offered.size(), 1u) << c.name;
    EXPECT_EQ(QFileInfo(offered[0]).fileName(), c.subject.section(" — ", 1) + ".pdf") << c.name;
    EXPECT_EQ(Files(), QStringList{QFileInfo(pdf).fileName()}) << c.name;
    const QStringList pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 1) << c.name;
    const QStringList printed = LinesOf(pages[0]);
    ASSERT_EQ(printed.size(), history.size() + 2) << c.name << ":\n" << pages[0].toStdString();
    EXPECT_TRUE(printed.front() == before || printed.front() == after)
        << c.name << ": " << printed.front().toStdString();
    EXPECT_EQ(printed.mid(1, history.size()), history) << c.name;
    EXPECT_EQ(printed.back(), "Стр. 1 из 1") << c.name;

    // Every font travels in the file, so that it reads the same on any machine.
    const QStringList fonts = LinesOf(RunTool("pdffonts", {pdf})).mid(2);
    ASSERT_FALSE(fonts.isEmpty()) << c.name;
    for (const QString& font : fonts) {
      EXPECT_EQ(font.section(u' ', -5, -5), "yes") << c.name << ": " << font.toStdString();
    }

    // The next PDF from another tab is offered under that tab's name, in the same folder.
    AnswerPdfDialog(std::nullopt);
    ActionOf(c.otherTab, "SaveHistoryAsPdf")->trigger();
    ASSERT_EQ(offered.size(), 2u) << c.name;
    EXPECT_EQ(offered[1], PathOf(c.otherCaption + ".pdf")) << c.name;
    QFile::remove(pdf);
  }
}

TEST_F(HistoryPrinterTest, TwoThousandLinesRunOverNumberedPagesWithoutLosingOrCuttingALine) {
  SKIP_WITHOUT_POPPLER();
  HistoryLog log;
  QString text;
  for (int i = 1; i <= 2000; ++i) {
    text += QString("Строка %1: Q = 12\u00A0423,5 кг").arg(i);
    // Some lines run over the page's width and wrap, some are empty.
    if (i % 97 == 0) text += QString(" слово").repeated(40);
    text += i % 10 == 0 ? "\n\n" : "\n";
  }
  log.setPlainText(text);
  const QString pdf = PathOf("long.pdf");
  ASSERT_TRUE(common::WriteHistoryPdf(log, pdf));

  const QStringList pages = PagesOf(pdf);
  ASSERT_GE(pages.size(), 3);
  QStringList body;
  for (int i = 0; i < pages.size(); ++i) {
    const QStringList lines = LinesOf(pages[i]);
    ASSERT_GE(lines.size(), 2) << "page " << i + 1;
    EXPECT_EQ(lines.back(), QString("Стр. %1 из %2").arg(i + 1).arg(pages.size()));
    // A log outside a window and a tab: the time of printing alone.
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")
                    .match(lines.front())
                    .hasMatch())
        << lines.front().toStdString();
    body += BodyOf(pages[i]);
  }
  EXPECT_EQ(WordsOf(body), WordsOf(LinesOf(text)));
  EXPECT_GT(body.size(), LinesOf(text).size()) << "the long lines wrap";
}

TEST_F(HistoryPrinterTest, AWordLongerThanThePageBreaksAnywhereAndAnEmptyLogPrintsItsPage) {
  SKIP_WITHOUT_POPPLER();
  HistoryLog log;
  const QString word = QString("Ж").repeated(300);
  log.setPlainText("до\n" + word + "\nпосле\n");
  const QString pdf = PathOf("word.pdf");
  ASSERT_TRUE(common::WriteHistoryPdf(log, pdf));
  const QStringList body = BodyOf(PagesOf(pdf).value(0));
  ASSERT_GE(body.size(), 4);
  EXPECT_EQ(body.front(), "до");
  EXPECT_EQ(body.back(), "после");
  EXPECT_EQ(body.mid(1, body.size() - 2).join(""), word);

  HistoryLog empty;
  ASSERT_TRUE(common::WriteHistoryPdf(empty, pdf));
  const QStringList pages = PagesOf(pdf);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(LinesOf(pages[0]).size(), 2);
  EXPECT_EQ(LinesOf(pages[0]).back(), "Стр. 1 из 1");
}

TEST_F(HistoryPrinterTest, OnlyTheSelectionPrintsWhenThereIsOne) {
  SKIP_WITHOUT_POPPLER();
  HistoryLog log;
  log.setPlainText("первая\nвторая строка\nтретья\n");
  QTextCursor cursor = log.textCursor();
  cursor.setPosition(7);
  cursor.setPosition(20, QTextCursor::KeepAnchor);  // "вторая строка"
  log.setTextCursor(cursor);
  const QString pdf = PathOf("selection.pdf");
  ASSERT_TRUE(common::WriteHistoryPdf(log, pdf));
  EXPECT_EQ(BodyOf(PagesOf(pdf).value(0)), QStringList{"вторая строка"});
}

// The entries say that a selection is all they print or save, and read as before once it is gone.
TEST_F(HistoryPrinterTest, WithASelectionTheEntriesSayTheyTakeOnlyTheSelection) {
  HistoryLog log;
  GiveActions(log);
  log.setPlainText("первая\nвторая\n");
  const auto texts = [&] {
    return QStringList{ActionOf(&log, "PrintHistory")->text(),
                       ActionOf(&log, "SaveHistoryAsPdf")->text()};
  };
  EXPECT_EQ(texts(), (QStringList{"Печать…", "Сохранить в PDF…"}));
  QTextCursor cursor = log.textCursor();
  cursor.setPosition(2);
  cursor.setPosition(9, QTextCursor::KeepAnchor);
  log.setTextCursor(cursor);
  EXPECT_EQ(texts(), (QStringList{"Печать выделенного…", "Сохранить выделенное в PDF…"}));
  log.selectAll();
  EXPECT_EQ(texts(), (QStringList{"Печать выделенного…", "Сохранить выделенное в PDF…"}));
  cursor.clearSelection();
  log.setTextCursor(cursor);
  EXPECT_EQ(texts(), (QStringList{"Печать…", "Сохранить в PDF…"}));
}

TEST_F(HistoryPrinterTest, FailedWriteShowsTheErrorBoxAndCancelWritesNothing) {
  HistoryLog log;
  GiveActions(log);
  log.AppendLine("строка");
  const QString folder = PathOf("folder");
  ASSERT_TRUE(QDir().mkdir(folder));

  AnswerPdfDialog(folder);  // a folder as the file
  ActionOf(&log, "SaveHistoryAsPdf")->trigger();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].startsWith(QString("Cannot create file \"%1\". ").arg(folder)))
      << errors[0].toStdString();
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});

  errors.clear();
  AnswerPdfDialog(std::nullopt);
  ActionOf(&log, "SaveHistoryAsPdf")->trigger();
  EXPECT_EQ(errors, std::vector<QString>{});
  EXPECT_EQ(Files(), QStringList{});
}

// A disk that fills up half-way through, shown by a file-size limit in a child process that
// starts as the programs do: the error box, the old file as it was and no file left beside it.
// The limits sit below the PDF's first buffer and well inside a long PDF.
TEST(HistoryPdfWriteFault, AWriteThatFailsHalfWayLeavesTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no file-size limit to make a write fail half-way";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  struct Case {
    const char* name;
    int lines;
    rlim_t limit;
    std::optional<QByteArray> old;
  };
  const Case cases[] = {
      {"a short PDF under 2 kB, an old file", 10, 2 * 1024, "old file"},
      {"a short PDF under 2 kB, a new file", 10, 2 * 1024, std::nullopt},
      {"a long PDF under 64 kB, an old file", 5000, 64 * 1024, "old file"},
      {"a long PDF under 64 kB, a new file", 5000, 64 * 1024, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto child = [&c] {
      static int argc = 1;
      static char name[] = "slantcalc";
      static char* argv[] = {name, nullptr};
      common::Application application(argc, argv, QString());
      QTemporaryDir folder;
      const QString path = folder.filePath("history.pdf");
      if (c.old) ui_test::WriteBytes(path, *c.old);
      QStringList errors;
      common::SetErrorBoxHookForTests([&](const QString&, const QString& text) { errors += text; });
      FileDialog::SetAnswerForTests([&](const FileDialog&) { return path; });
      HistoryLog log;
      GiveActions(log);
      for (int i = 0; i < c.lines; ++i) log.AppendLine("Строка истории " + std::to_string(i));

      ui_test::LimitFileSize(c.limit);
      log.findChild<QAction*>("SaveHistoryAsPdf")->trigger();

      // Exit codes: 0 all well, 2 no or another error box, 3 the old file changed, 4 a file
      // left or made.
      const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
      int code = 0;
      if (errors != QStringList{"Stream write error."})
        code = 2;
      else if (c.old && ui_test::ReadBytes(path) != *c.old)
        code = 3;
      else if (left != (c.old ? QStringList{"history.pdf"} : QStringList{}))
        code = 4;
      std::exit(code);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "") << c.name;
  }
#endif
}

TEST_F(HistoryPrinterTest, ALongPrintShowsItsPagesAndCancelLeavesTheOldFile) {
  HistoryLog log;
  log.setPlainText(
      QString("Поперечная сила, воспринимаемая сечением Q = 12\u00A0423,5 кг\n").repeated(40000));
  const QString pdf = PathOf("long.pdf");
  ui_test::WriteBytes(pdf, "old file");
  QString label, shownPages;
  WhenShown<QProgressDialog>([&](QProgressDialog* progress) {
    EXPECT_EQ(progress->objectName(), "PrintProgress");
    label = progress->labelText();
    // Cancelled once it counts the pages.
    auto* poll = new QTimer(progress);
    QObject::connect(poll, &QTimer::timeout, progress, [&, progress] {
      const QString shown = progress->findChild<QProgressBar*>()->text();
      if (shown.contains(" из ")) {
        shownPages = shown;
        progress->cancel();
      }
    });
    poll->start(5);
  });

  EXPECT_FALSE(common::WriteHistoryPdf(log, pdf));
  EXPECT_EQ(label, "Печать…");
  EXPECT_TRUE(QRegularExpression("^\\d+ из \\d{3,}$").match(shownPages).hasMatch())
      << shownPages.toStdString();
  EXPECT_EQ(ui_test::ReadBytes(pdf), "old file");
  EXPECT_EQ(Files(), QStringList{"long.pdf"});
}

// A print to a file through the print dialog, cancelled while the pages are counted (before the
// job begins) and while they are painted. Neither leaves a file; the first never makes one, not
// even for a moment.
TEST_F(HistoryPrinterTest, ACancelledPrintSendsNothingAndLeavesNoFile) {
#ifdef _WIN32
  GTEST_SKIP() << "on Windows the print dialog is the system's own, which a test cannot answer";
#else
  HistoryLog log;
  GiveActions(log);
  // Three pages or so.
  log.setPlainText(
      QString("Поперечная сила, воспринимаемая сечением Q = 12\u00A0423,5 кг\n").repeated(150));
  struct Case {
    const char* name;
    common::PrintStep cancelAt;
    bool jobBegun;
  };
  const Case cases[] = {
      {"while counting", common::PrintStep::Counting, false},
      {"while painting", common::PrintStep::Painting, true},
  };
  for (const Case& c : cases) {
    const QString file = PathOf("printed.pdf");
    WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
      dialog->findChild<QLineEdit*>("filename")->setText(file);
      dialog->accept();
    });
    FilesMade made(PathOf(""));
    int steps = 0;
    QStringList filesAtCancel{"(not cancelled)"};
    common::SetPrintProgressHookForTests([&](common::PrintStep step, QProgressDialog& progress) {
      // The second line laid out, or the first page painted.
      if (step != c.cancelAt || ++steps != (step == common::PrintStep::Counting ? 2 : 1)) {
        return;
      }
      filesAtCancel = Files();
      progress.cancel();
    });
    errors.clear();
    ActionOf(&log, "PrintHistory")->trigger();
    common::SetPrintProgressHookForTests({});
    EXPECT_EQ(filesAtCancel, c.jobBegun ? QStringList{"printed.pdf"} : QStringList{}) << c.name;
    EXPECT_EQ(errors, std::vector<QString>{}) << c.name;
    EXPECT_EQ(Files(), QStringList{}) << c.name;
    EXPECT_EQ(made.Names(), c.jobBegun ? QStringList{"printed.pdf"} : QStringList{}) << c.name;
  }
#endif
}

TEST_F(HistoryPrinterTest, ContextMenuEndsWithPrintPdfAndSheetAndCtrlPOpensThePrintDialog) {
  SKIP_UNLESS_WINDOWS_HIDE();
  slantcalc::TForm1 slant;
  rebarcalc::TForm1 rebar;
  for (QWidget* window : {static_cast<QWidget*>(&rebar), static_cast<QWidget*>(&slant)}) {
    auto* log = window->findChild<HistoryLog*>("Memo1");
    window->show();
    QStringList entries;
    WhenShown<QMenu>([&](QMenu* menu) {
      for (const QAction* action : menu->actions()) {
        entries +=
            action->isSeparator() ? "-" : action->text() + " " + action->shortcut().toString();
      }
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, log->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(log->viewport(), &event);
    QStringList expected{"-", "Печать… Ctrl+P", "Сохранить в PDF… ", "Ход расчета… Ctrl+R"};
    // rebarcalc's histories also open its steel schedule and its anchorage window; slantcalc's end
    // with its switch of the current code's check.
    if (window == &rebar) {
      expected += "Ведомость расхода стали… Ctrl+B";
      expected += "Анкеровка и нахлестка… Ctrl+L";
    }
    if (window == &slant) expected += "Сверять с СП 63.13330.2018 ";
    ASSERT_GT(entries.size(), expected.size());
    EXPECT_EQ(entries.mid(entries.size() - expected.size()), expected)
        << window->windowTitle().toStdString();
    EXPECT_NE(entries[entries.size() - expected.size() - 1], "-") << "the usual entries come first";
  }
  HistoryLog& log = *slant.Memo1;
  QWidget& window = slant;

#ifdef _WIN32
  GTEST_SKIP() << "on Windows the print dialog is the system's own, which a test cannot answer";
#endif
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  log.setFocus();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QString shown;
  WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
    shown = dialog->objectName();
    dialog->reject();
  });
  QTest::keyClick(&log, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(shown, "PrintDialog");
  EXPECT_EQ(errors, std::vector<QString>{});
  EXPECT_EQ(Files(), QStringList{});
}

// The platform's print dialog, driven as the user would: the selection preselected, printed to a
// file; and a printer that cannot take the job.
TEST_F(HistoryPrinterTest, ThePrintDialogPrintsTheSelectionAndAFailingPrinterShowsTheErrorBox) {
  SKIP_WITHOUT_POPPLER();
  QWidget window;
  QTabWidget tabs(&window);
  auto* page = new QWidget;
  tabs.addTab(page, "Участок");
  window.setWindowTitle("Арматура");
  HistoryLog log(page);
  GiveActions(log);
  log.setPlainText("первая\nвторая\nтретья\n");
  QTextCursor cursor = log.textCursor();
  cursor.setPosition(7);
  cursor.setPosition(13, QTextCursor::KeepAnchor);  // "вторая"
  log.setTextCursor(cursor);
  window.show();

  struct Case {
    const char* name;
    QString file;
    std::vector<QString> errors;
  };
  const QString gone = PathOf("gone");
  const Case cases[] = {
      {"to a file", PathOf("printed.pdf"), {}},
      {"a printer that fails", gone + "/printed.pdf", {"Печать не выполнена: ошибка принтера."}},
  };
  for (const Case& c : cases) {
    errors.clear();
    QDir().mkpath(gone);
    bool selectionOffered = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
      selectionOffered = dialog->findChild<QAbstractButton*>("printSelection")->isChecked();
      dialog->findChild<QLineEdit*>("filename")->setText(c.file);
      dialog->accept();
      QDir(gone).removeRecursively();  // after the dialog has checked the file
    });
    ActionOf(&log, "PrintHistory")->trigger();
    EXPECT_TRUE(selectionOffered) << c.name;
    EXPECT_EQ(errors, c.errors) << c.name;
  }
  const QStringList printed = LinesOf(PagesOf(PathOf("printed.pdf")).value(0));
  ASSERT_EQ(printed.size(), 3);
  EXPECT_TRUE(printed[0].startsWith("Арматура — Участок — ")) << printed[0].toStdString();
  EXPECT_EQ(printed[1], "вторая");
}

}  // namespace
