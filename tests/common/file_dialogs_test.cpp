/*
 * Tests the file dialogs the two programs share: how each remembers and offers a name, how a
 * history log is saved from a tab or loaded into one, and how a typed name gets the default
 * extension. Most tests replace the shown dialog with an answer callback set through
 * SetAnswerForTests, which the fixture clears after each test. Two tests drive a real QFileDialog
 * through WhenShown. One of them checks that waiting for a dialog that never comes up fails within
 * its deadline.
 */
#include "common/ui/file_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <optional>
#include <vector>

#include "common/ui/history_log.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::DialogSettings;
using common::FileDialog;
using common::HistoryLog;

// A window with its two dialogs and two tabs' logs, as both programs have them.
struct Window {
  // The dialogs take the widget as parent, which is what lets findChild reach them by object name.
  explicit Window(DialogSettings open, DialogSettings save)
      : openDialog(&widget, FileDialog::Kind::Open, "OpenDialog1", std::move(open)),
        saveDialog(&widget, FileDialog::Kind::Save, "SaveDialog1", std::move(save)) {}
  QWidget widget;
  FileDialog openDialog;
  FileDialog saveDialog;
  // The widget is declared first, so it is built before the dialogs and logs that take its
  // address.
  HistoryLog tab1{&widget};
  HistoryLog tab2{&widget};
};

class FileDialogTest : public ui_test::UiTest {
 protected:
  // The callback captures this fixture. Clearing it means no later test calls into a fixture that
  // has been destroyed.
  void TearDown() override { FileDialog::SetAnswerForTests({}); }

  // Answers every dialog from the list in turn (nothing: Cancel) and notes what it offered.
  void Answer(std::vector<std::optional<QString>> answers) {
    answers_ = std::move(answers);
    // Each ask records what the dialog offered and takes the next answer from the front. A test
    // must therefore list exactly one answer per dialog call.
    FileDialog::SetAnswerForTests([this](const FileDialog& dialog) {
      offered_.push_back(dialog.Offered());
      std::optional<QString> answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }
  // What each asked dialog offered, in call order.
  std::vector<QString> offered_;

 private:
  std::vector<std::optional<QString>> answers_;
};

TEST_F(FileDialogTest, DialogsAreFoundByTheirNames) {
  Window window({}, {"txt", "хомуты"});
  EXPECT_EQ(window.widget.findChild<FileDialog*>("OpenDialog1"), &window.openDialog);
  EXPECT_EQ(window.widget.findChild<FileDialog*>("SaveDialog1"), &window.saveDialog);
}

// Traced offers: the default name while the first save is cancelled and again while it succeeds.
// After that comes the last saved path, whichever tab saved it, and a cancel does not change it.
// Logs are written with CR LF line ends.
TEST_F(FileDialogTest, SaveOffersTheNameUntilTheFirstSaveThenTheLastFileFromAnyTab) {
  Window window({}, {"txt", "История001"});
  window.tab1.AppendLine("one");
  window.tab2.AppendLine("two");
  const QString first = PathOf("first.txt");
  const QString second = PathOf("second.txt");
  Answer({std::nullopt, first, second, std::nullopt, first});

  common::SaveFrom(window.saveDialog, window.tab1);  // Cancel
  common::SaveFrom(window.saveDialog, window.tab1);
  common::SaveFrom(window.saveDialog, window.tab2);
  common::SaveFrom(window.saveDialog, window.tab1);  // Cancel
  common::SaveFrom(window.saveDialog, window.tab1);  // the same name again: replaced, no question

  EXPECT_EQ(offered_, (std::vector<QString>{"История001", "История001", first, second, second}));
  EXPECT_EQ(ui_test::ReadBytes(first), "one\r\n");
  EXPECT_EQ(ui_test::ReadBytes(second), "two\r\n");
  EXPECT_EQ(window.openDialog.Offered(), "") << "the open dialog remembers on its own";
}

TEST_F(FileDialogTest, OpenOnOneTabIsOfferedOnAnotherAndCancelChangesNothing) {
  Window window({"txt", {}}, {"txt", "История001"});
  const QString file = PathOf("history.txt");
  ui_test::WriteBytes(file, "loaded\r\n");
  window.tab2.AppendLine("kept");
  // The open dialog starts by offering an empty name, then offers the file opened on tab1 when
  // tab2 asks.
  Answer({file, std::nullopt});

  common::OpenInto(window.openDialog, window.tab1);
  common::OpenInto(window.openDialog, window.tab2);  // Cancel

  EXPECT_EQ(offered_, (std::vector<QString>{"", file}));
  EXPECT_EQ(window.tab1.Text(), "loaded\r\n");
  EXPECT_EQ(window.tab2.Text(), "kept\r\n");
  EXPECT_EQ(window.openDialog.Offered(), file);
  EXPECT_EQ(window.saveDialog.Offered(), "История001");
}

// The first member of DialogSettings is the default extension. It is added only when the file part
// of the typed name has no full stop, and an empty setting adds nothing. Both the returned path
// and the next offer carry the completed name.
TEST_F(FileDialogTest, ANameTypedWithoutExtensionGetsTheDefaultOne) {
  struct Case {
    const char* name;
    DialogSettings settings;
    const char* typed;
    const char* confirmed;
  };
  const Case cases[] = {
      {"slantcalc open: exactly the name", {}, "history", "history"},
      {"rebarcalc open: txt added", {"txt", {}}, "history", "history.txt"},
      {"save: txt added", {"txt", "хомуты"}, "хомуты", "хомуты.txt"},
      {"an extension of its own is kept", {"txt", {}}, "history.log", "history.log"},
      {"a full stop in the folder does not count", {"txt", {}}, "a.b/history", "a.b/history.txt"},
  };
  // A fresh widget and dialog per case keep a remembered name from one case out of the next.
  for (const Case& c : cases) {
    QWidget window;
    FileDialog dialog(&window, FileDialog::Kind::Open, "OpenDialog1", c.settings);
    Answer({PathOf(c.typed)});
    EXPECT_EQ(dialog.Ask(), PathOf(c.confirmed)) << "case " << c.name;
    EXPECT_EQ(dialog.Offered(), PathOf(c.confirmed)) << "case " << c.name;
  }
}

// Even when reading fails with FileError, the confirmed path is remembered and the tab's log keeps
// its text.
TEST_F(FileDialogTest, AFailedOpenStillRemembersTheConfirmedPathAndKeepsTheLog) {
  Window window({"txt", {}}, {});
  window.tab1.AppendLine("kept");
  const QString missing = PathOf("missing.txt");
  Answer({missing});
  EXPECT_THROW(common::OpenInto(window.openDialog, window.tab1), common::FileError);
  EXPECT_EQ(window.tab1.Text(), "kept\r\n");
  EXPECT_EQ(window.openDialog.Offered(), missing);
}

// The dialog the user sees, driven as the user would drive it.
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
  // The first step offers the default name and returns the typed «saved» with .txt added. Later
  // steps offer saved.txt in its folder, and a cancel returns nothing.
  const Step steps[] = {
      {"first save", PathOf("saved"), "История001", "", PathOf("saved.txt")},
      {"cancel", "", "saved.txt", folder, std::nullopt},
      {"the remembered file again", "", "saved.txt", folder, std::nullopt},
  };
  for (const Step& step : steps) {
    QString offeredName, offeredFolder;
    // The callback runs once the dialog is up, noting what it shows and then either rejecting it
    // or typing the name and accepting.
    ui_test::WhenShown<QFileDialog>(&dialog, [&](QFileDialog* shown) {
      EXPECT_EQ(shown->objectName(), "SaveDialog1");
      // The dialog asks no overwrite question; the earlier save test shows an existing file simply
      // being replaced.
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
    // An empty expected folder leaves the first step's folder unchecked.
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
  // The unrelated dialog runs modally while WhenShown waits 200 ms for a QFileDialog. The expected
  // non-fatal failure and the closed dialog are what let exec return.
  const auto wait = [&] {
    ui_test::WhenShown<QFileDialog>(
        &window, [&](QFileDialog*) { acted = true; }, 200);
    other.exec();
  };
  QElapsedTimer clock;
  clock.start();
  EXPECT_NONFATAL_FAILURE(wait(), "no QFileDialog came up within 200 ms");
  // A three-second bound, well above the 200 ms deadline, makes a hang fail instead of stalling
  // the run.
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_FALSE(acted);
  EXPECT_FALSE(other.isVisible());
}

}  // namespace
