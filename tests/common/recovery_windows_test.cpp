// Both main windows under the keeper: every history log has a file of its own, named after it,
// and every one comes back at the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/ui/history_log.h"
#include "common/ui/recovery_keeper.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::HistoryLog;
using common::RecoveryKeeper;

TEST(RecoveryWindows, EveryHistoryOfBothWindowsIsKeptInItsOwnFileAndComesBack) {
  // Comes before any window is made, since Qt widgets can only be built once an application object
  // exists.
  ui_test::Application();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // Expected in the order QDir::entryList gives by default, which is by name, so each list must
    // stay sorted.
    QStringList files;
  };
  const Case cases[] = {
      {"slantcalc",
       [] { return std::make_unique<slantcalc::TForm1>(); },
       {"Memo1.txt", "Memo2.txt", "Memo3.txt", "Memo4.txt", "Memo5.txt", "Memo6.txt"}},
      {"rebarcalc",
       [] { return std::make_unique<rebarcalc::TForm1>(); },
       {"Memo1.txt", "Memo2.txt", "Memo3.txt", "Memo6.txt"}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dataHome;
    // Each case points XDG_DATA_HOME at a fresh empty folder before its keeper starts, so one
    // window's files cannot turn up in the other's listing.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QStringList texts;
    {
      // The inner scope ends the keeper and the window before the folder is listed, so what they
      // leave behind is on disk by then.
      const std::unique_ptr<QWidget> window = c.make();
      const RecoveryKeeper keeper(window.get(), RecoveryKeeper::Start::Restore);
      for (HistoryLog* log : window->findChildren<HistoryLog*>()) {
        // Each log gets its own object name as its line, so a history restored into the wrong log
        // fails the comparison at the end.
        log->AppendLine(log->objectName().toStdString());
        texts << log->Text();
      }
    }
    QStringList files = QDir(common::RecoveryFolder()).entryList(QDir::Files);
    // The keeper's folder also holds a file named lock, which is no history and is left out of the
    // comparison.
    files.removeAll(QStringLiteral("lock"));
    EXPECT_EQ(files, c.files) << c.name;

    const std::unique_ptr<QWidget> window = c.make();
    const RecoveryKeeper keeper(window.get(), RecoveryKeeper::Start::Restore);
    QStringList restored;
    // Compared in findChildren order against texts, so both windows must yield their logs in the
    // same order.
    for (HistoryLog* log : window->findChildren<HistoryLog*>()) restored << log->Text();
    EXPECT_EQ(restored, texts) << c.name;
  }
}

}  // namespace
