// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/file_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <optional>
#include <vector>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::DialogSettings;
using common::FileDialog;
using common::HistoryLog;

// A window with its two dialogs and two tabs' logs, as both programs have them.
struct Window {
  // Members are built in declaration order, so widget exists before the dialogs take its address;
  // they are destroyed in reverse, so the dialogs and logs leave widget's children before widget
  // itself goes.
  explicit Window(DialogSettings open, DialogSettings save)
      : openDialog(&widget, FileDialog::Kind::Open, "OpenDialog1", std::move(open)),
        saveDialog(&widget, FileDialog::Kind::Save, "SaveDialog1", std::move(save)) {}
  QWidget widget;
  FileDialog openDialog;
  FileDialog saveDialog;
  HistoryLog tab1{&widget};
  HistoryLog tab2{&widget};
};

class FileDialogTest : public ui_test::UiTest {
 protected:
  // The answer hook captures this, so it is cleared before the fixture is destroyed.
  void TearDown() override { FileDialog::SetAnswerForTests({}); }

  // Answers every dialog from the list in turn (nothing: Cancel) and notes what it offered.
  void Answer(std::vector<std::optional<QString>> answers) {
    answers_ = std::move(answers);
    FileDialog::SetAnswerForTests([this](const FileDialog& dialog) {
      // The offer is noted before the answer is taken, so offered_ shows the state each call
      // started from.
      offered_.push_back(dialog.Offered());
      // Each dialog takes the first remaining answer, so the nth dialog asked gets the nth entry.
      std::optional<QString> answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }
  std::vector<QString> offered_;

 private:
  std::vector<std::optional<QString>> answers_;
};

TEST_F(FileDialogTest, DialogsAreFoundByTheirNames) {
  // The save dialog's second setting is the name offered before anything is saved, as the next
  // test shows.
  Window window({}, {"txt", "хомуты"});
  EXPECT_EQ(window.widget.findChild<FileDialog*>("OpenDialog1"), &window.openDialog);
  EXPECT_EQ(window.widget.findChild<FileDialog*>("SaveDialog1"), &window.saveDialog);
}

TEST_F(FileDialogTest, SaveOffersTheNameUntilTheFirstSaveThenTheLastFileFromAnyTab) {
  Window window({}, {"txt", "История001"});
  window.tab1.AppendLine("one");
  window.tab2.AppendLine("two");
  const QString first = PathOf("first.txt");
  const QString second = PathOf("second.txt");
  // Cancel leaves "История001" offered; saving tab1 to first makes first the offer; saving tab2 to
  // second makes second the offer; Cancel keeps second; the last save names first while second is
  // offered.
  Answer({std::nullopt, first, second, std::nullopt, first});

  common::SaveFrom(window.saveDialog, window.tab1);  // Cancel
  common::SaveFrom(window.saveDialog, window.tab1);
  common::SaveFrom(window.saveDialog, window.tab2);
  common::SaveFrom(window.saveDialog, window.tab1);  // Cancel
  common::SaveFrom(window.saveDialog, window.tab1);  // the same name again: replaced, no question

  EXPECT_EQ(offered_, (std::vector<QString>{"История001", "История001", first, second, second}));
  // Both files end in CR LF, though AppendLine was given only the text.
  EXPECT_EQ(ui_test::ReadBytes(first), "one\r\n");
  EXPECT_EQ(ui_test::ReadBytes(second), "two\r\n");
  EXPECT_EQ(window.openDialog.Offered(), "") << "the open dialog remembers on its own";
}

TEST_F(FileDialogTest, OpenOnOneTabIsOfferedOnAnotherAndCancelChangesNothing) {
  Window window({"txt", {}}, {"txt", "История001"});
  const QString file = PathOf("history.txt");
  ui_test::WriteBytes(file, "loaded\r\n");
  window.tab2.AppendLine("kept");
  // The open settings give no name, so the first open offers ""; after tab1 loads the file, that
  // path is offered on tab2 too, since both tabs share the one dialog, and Cancel leaves tab2's
  // text alone.
  Answer({file, std::nullopt});

  common::OpenInto(window.openDialog, window.tab1);
  common::OpenInto(window.openDialog, window.tab2);  // Cancel

  EXPECT_EQ(offered_, (std::vector<QString>{"", file}));
  EXPECT_EQ(window.tab1.Text(), "loaded\r\n");
  EXPECT_EQ(window.tab2.Text(), "kept\r\n");
  EXPECT_EQ(window.openDialog.Offered(), file);
  EXPECT_EQ(window.saveDialog.Offered(), "История001");
}

TEST_F(FileDialogTest, ANameTypedWithoutExtensionGetsTheDefaultOne) {
  struct Case {
    const char* name;
    DialogSettings settings;
    const char* typed;
    const char* confirmed;
  };
  // By these cases the default extension is added only when the settings have one and the file's
  // own name has no full stop; a full stop in a folder name, as in "a.b/history", does not count.
  const Case cases[] = {
      {"slantcalc open: exactly the name", {}, "history", "history"},
      {"rebarcalc open: txt added", {"txt", {}}, "history", "history.txt"},
      {"save: txt added", {"txt", "хомуты"}, "хомуты", "хомуты.txt"},
      {"an extension of its own is kept", {"txt", {}}, "history.log", "history.log"},
      {"a full stop in the folder does not count", {"txt", {}}, "a.b/history", "a.b/history.txt"},
  };
  for (const Case& c : cases) {
    // A fresh window and dialog per case, so Offered starts from that case's settings alone.
    QWidget window;
    FileDialog dialog(&window, FileDialog::Kind::Open, "OpenDialog1", c.settings);
    Answer({PathOf(c.typed)});
    EXPECT_EQ(dialog.Ask(), PathOf(c.confirmed)) << "case " << c.name;
    // After a confirmed answer, the dialog offers exactly the path it returned, extension
    // included.
    EXPECT_EQ(dialog.Offered(), PathOf(c.confirmed)) << "case " << c.name;
  }
}

TEST_F(FileDialogTest, AFailedOpenStillRemembersTheConfirmedPathAndKeepsTheLog) {
  Window window({"txt", {}}, {});
  window.tab1.AppendLine("kept");
  const QString missing = PathOf("missing.txt");
  Answer({missing});
  // Opening a missing file throws FileError, yet the log keeps its text and the path stays
  // offered, so the next open starts from it.
  EXPECT_THROW(common::OpenInto(window.openDialog, window.tab1), common::FileError);
  EXPECT_EQ(window.tab1.Text(), "kept\r\n");
  EXPECT_EQ(window.openDialog.Offered(), missing);
}

// The dialog the user sees, driven as the user would drive it.
// A file a modern editor saved in UTF-8 opens as UTF-8, with one message naming it, and is saved
// back in Windows-1251; a Windows-1251 or ASCII file opens as it always did, without a message.
TEST_F(FileDialogTest, AUtf8FileOpensAsUtf8WithOneMessageAndIsSavedInWindows1251) {
  // Each case writes raw bytes, opens them through the open dialog, checks the log's text, saves
  // it back and checks the saved bytes; message tells whether one box is expected.
  struct Case {
    const char* name;
    QByteArray file;
    const char* text;  // UTF-8 of the log's text
    QByteArray saved;  // the Windows-1251 bytes saved back
    bool message;
  };
  const Case cases[] = {
      {"UTF-8 with its byte-order mark, CR LF",
       "\xEF\xBB\xBFQ = 12\xC2\xA0"
       "423,5 \xD0\xBA\xD0\xB3\r\n",
       "Q = 12\u00A0423,5 кг\r\n",
       "Q = 12\xA0"
       "423,5 \xEA\xE3\r\n",
       true},
      {"UTF-8 without a mark, lone LF and CR", "\xD0\x90\nb\rc", "А\r\nb\r\nc", "\xC0\r\nb\r\nc",
       true},
      {"characters Windows-1251 lacks, the euro it has",
       "\xE2\x89\xA4 \xC3\x98 \xF0\x9F\x98\x80 \xE2\x82\xAC\r\n", "? ? ? €\r\n", "? ? ? \x88\r\n",
       true},
      {"UTF-8 up to a NUL", QByteArray("\xD0\x90\0\xFF", 4), "А", "\xC0", true},
      {"Windows-1251", "\xD5\xEE\xEC\xF3\xF2\xFB\r\n", "Хомуты\r\n", "\xD5\xEE\xEC\xF3\xF2\xFB\r\n",
       false},
      {"Windows-1251 that starts like UTF-8", "\xC2\xAB\xC0\r\n", "В«А\r\n", "\xC2\xAB\xC0\r\n",
       false},
      {"an overlong form is no UTF-8", "\xC0\x80", "АЂ", "\xC0\x80", false},
      {"ASCII", "a\r\n", "a\r\n", "a\r\n", false},
  };
  std::vector<QString> messages;
  // Only the box texts are collected; the title is not checked here.
  common::SetErrorBoxHookForTests(
      [&](const QString&, const QString& text) { messages.push_back(text); });
  for (const Case& c : cases) {
    messages.clear();
    // A new window for each case, so no offered path or log text carries over.
    Window window({}, {});
    ui_test::WriteBytes(PathOf("in.txt"), c.file);
    Answer({PathOf("in.txt")});
    common::OpenInto(window.openDialog, window.tab1);
    EXPECT_EQ(window.tab1.Text(), QString::fromUtf8(c.text)) << "case " << c.name;
    window.tab1.SaveToFile(PathOf("out.txt"));
    EXPECT_EQ(ui_test::ReadBytes(PathOf("out.txt")), c.saved) << "case " << c.name;
    if (!c.message) {
      EXPECT_TRUE(messages.empty()) << "case " << c.name;
      continue;
    }
    // The count is asserted first, since the check below reads messages[0].
    ASSERT_EQ(messages.size(), 1u) << "case " << c.name;
    EXPECT_EQ(messages[0], "Файл записан в кодировке UTF-8 и прочитан в ней:\n" +
                               QDir::toNativeSeparators(PathOf("in.txt")) +
                               "\nИстория будет сохранена в кодировке Windows-1251; знаки, которых "
                               "в ней нет, показаны как «?».")
        << "case " << c.name;
  }
  // The hook captures the local vector, so it is cleared before the test returns.
  common::SetErrorBoxHookForTests({});
}

TEST_F(FileDialogTest, TheShownDialogOffersTheNameAndAddsTheExtension) {
  SKIP_UNLESS_WINDOWS_HIDE();
  struct Step {
    const char* name;
    QString typed;  // empty: Cancel
    QString offeredName;
    QString offeredFolder;
    std::optional<QString> confirmed;
  };
  QWidget window;
  FileDialog dialog(&window, FileDialog::Kind::Save, "SaveDialog1", {"txt", "История001"});
  const QString folder = QFileInfo(PathOf("saved.txt")).absolutePath();
  // The first step checks only the name offered, as no folder has been confirmed yet; once "saved"
  // is confirmed as "saved.txt", both later steps offer that name in its folder, and Cancel
  // changes neither.
  const Step steps[] = {
      {"first save", PathOf("saved"), "История001", "", PathOf("saved.txt")},
      {"cancel", "", "saved.txt", folder, std::nullopt},
      {"the remembered file again", "", "saved.txt", folder, std::nullopt},
  };
  for (const Step& step : steps) {
    QString offeredName, offeredFolder;
    // The callback acts on the QFileDialog that comes up during Ask below: it reads what is
    // offered, then types and accepts or rejects, so Ask can return.
    ui_test::WhenShown<QFileDialog>(&dialog, [&](QFileDialog* shown) {
      EXPECT_EQ(shown->objectName(), "SaveDialog1");
      // Overwrite confirmation is expected to be off, so saving to a file that exists asks
      // nothing.
      EXPECT_TRUE(shown->testOption(QFileDialog::DontConfirmOverwrite));
      auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      offeredName = edit->text();
      offeredFolder = shown->directory().absolutePath();
      if (step.typed.isEmpty()) {
        shown->reject();
      } else {
        edit->setText(step.typed);
        static_cast<QDialog*>(shown)->accept();  // as the Save button does
      }
    });
    EXPECT_EQ(dialog.Ask(), step.confirmed) << "step " << step.name;
    EXPECT_EQ(offeredName, step.offeredName) << "step " << step.name;
    // An empty expected folder means the folder is not checked for that step.
    if (!step.offeredFolder.isEmpty()) {
      EXPECT_EQ(offeredFolder, step.offeredFolder) << "step " << step.name;
    }
  }
}

// A test waiting for a dialog that never comes up fails within its deadline, and the window up
// in its place is closed, so that the test goes on instead of hanging its run.
TEST_F(FileDialogTest, AWaitForADialogThatNeverComesFailsInTime) {
  SKIP_UNLESS_WINDOWS_HIDE();  // the window up in the dialog's place must close
  QWidget window;
  QDialog other(&window);  // up instead of the file dialog waited for
  bool acted = false;
  // exec blocks in the other dialog's event loop; the wait set up just before must time out after
  // 200 ms, report its failure and close other, or exec would never return.
  const auto wait = [&] {
    ui_test::WhenShown<QFileDialog>(
        &window, [&](QFileDialog*) { acted = true; }, 200);
    other.exec();
  };
  QElapsedTimer clock;
  clock.start();
  // The failure must be nonfatal with this text, come well within 3 seconds, never run the
  // callback and leave other hidden.
  EXPECT_NONFATAL_FAILURE(wait(), "no QFileDialog came up within 200 ms");
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_FALSE(acted);
  EXPECT_FALSE(other.isVisible());
}

}  // namespace
