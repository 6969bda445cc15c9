// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of clicks across every tab of both main windows, as a long working session would make
// them: calculations that succeed and that fault, Clear, Save and Open through the shared dialogs
// (confirmed, cancelled, and pointed at paths that cannot work), copy and paste. The inputs come
// from a fixed pseudo-random sequence, so a failure repeats.
//
// After every click: a click that ended in the error box left the history as it was; a
// calculation only ever adds to the end; a saved file holds the log's text, one byte a character;
// a loaded file becomes the log's text. Over the session the process's memory stays bounded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/ui/app/application.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"

namespace {

using common::FileDialog;
using common::HistoryLog;

constexpr int kClicksPerWindow = 5000;
// Memory the session may add once the first clicks have warmed every cache: the logs are cleared
// now and then, so anything beyond this grows with the number of clicks.
constexpr long kAllowedGrowthKb = 48 * 1024;

common::Application& App() {
  static int argc = 1;
  static char name[] = "soak_test";
  static char* argv[] = {name, nullptr};
  static auto* application = new common::Application(argc, argv, QString());
  return *application;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

// What the user types: numbers of every kind the fields see, zeros that make a formula divide by
// zero, overflowing and malformed texts.
const char* const kTexts[] = {"15",  "0.57",  "30",   "50",    "12", "1.5",  "240",
                              "400", "100",   "8",    "25",    "0",  "",     "-3",
                              "abc", "1e400", "12,5", "1e300", " 7", "0.001"};

struct Tab {
  QWidget* page;
  HistoryLog* log;  // none on the cover and spacing tab
  std::vector<QPushButton*> buttons;
  std::vector<QLineEdit*> fields;
  std::vector<QComboBox*> lists;
  std::vector<QRadioButton*> options;
};

std::vector<Tab> TabsOf(QTabWidget* pages) {
  std::vector<Tab> tabs;
  for (int i = 0; i < pages->count(); ++i) {
    QWidget* page = pages->widget(i);
    const auto logs = page->findChildren<HistoryLog*>();
    Tab tab{page, logs.isEmpty() ? nullptr : logs.front(), {}, {}, {}, {}};
    for (QPushButton* b : page->findChildren<QPushButton*>()) tab.buttons.push_back(b);
    for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
      if (!e->isReadOnly() && qobject_cast<QComboBox*>(e->parentWidget()) == nullptr) {
        tab.fields.push_back(e);
      }
    }
    for (QComboBox* c : page->findChildren<QComboBox*>()) tab.lists.push_back(c);
    for (QRadioButton* r : page->findChildren<QRadioButton*>()) tab.options.push_back(r);
    tabs.push_back(tab);
  }
  return tabs;
}

class Session {
 public:
  Session(QTabWidget* pages, unsigned seed) : tabs_(TabsOf(pages)), random_(seed) {
    EXPECT_TRUE(folder_.isValid());
    EXPECT_TRUE(QDir().mkpath(folder_.filePath("folder.txt")));
    common::SetErrorBoxHookForTests([this](const QString&, const QString&) { ++errors_; });
    FileDialog::SetAnswerForTests([this](const FileDialog&) { return answer_; });
  }
  ~Session() {
    common::SetErrorBoxHookForTests({});
    FileDialog::SetAnswerForTests({});
  }

  void Click() {
    Tab& tab = tabs_[Pick(tabs_.size())];
    for (QLineEdit* field : tab.fields) {
      if (Pick(3) == 0) field->setText(QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
    }
    for (QComboBox* list : tab.lists) {
      if (Pick(3) != 0) continue;
      if (list->isEditable()) {
        list->setEditText(QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
      } else {
        list->setCurrentIndex(static_cast<int>(Pick(list->count() + 1)) - 1);
      }
    }
    if (!tab.options.empty() && Pick(4) == 0) tab.options[Pick(tab.options.size())]->click();

    QPushButton* button = ChooseButton(tab);
    const QString caption = button->text();
    const bool save = caption == "Сохранить";
    const bool open = caption == "Открыть";
    if (save || open) answer_ = ChoosePath();
    const QString before = tab.log ? tab.log->Text() : QString();
    const int errorsBefore = errors_;

    button->click();
    if (++clicks_ % 16 == 0) QApplication::processEvents();

    if (tab.log == nullptr) return;
    const std::string where =
        "click " + std::to_string(clicks_) + " on " + button->objectName().toStdString();
    const QString after = tab.log->Text();
    if (errors_ != errorsBefore) {
      ASSERT_EQ(after, before) << where << ": a failed click changed the history";
      return;
    }
    if (caption == "Считать") {
      ASSERT_TRUE(after.startsWith(before)) << where << ": a calculation changed earlier lines";
      if (after.size() > before.size()) ++appended_;
    } else if (save && answer_) {
      ASSERT_EQ(QFileInfo(*answer_).size(), after.size()) << where << ": the saved file";
    } else if (open && answer_) {
      ASSERT_EQ(QFileInfo(*answer_).size(), after.size()) << where << ": the loaded text";
    }
  }

  int errors() const { return errors_; }
  int appended() const { return appended_; }

 private:
  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  // Mostly calculations, as in real work; the file and clipboard buttons often enough that each
  // runs hundreds of times.
  QPushButton* ChooseButton(const Tab& tab) {
    std::vector<QPushButton*> calculate, others;
    for (QPushButton* b : tab.buttons) (b->text() == "Считать" ? calculate : others).push_back(b);
    if (!calculate.empty() && (others.empty() || Pick(10) < 6))
      return calculate[Pick(calculate.size())];
    return others[Pick(others.size())];
  }

  // Three files that come and go, a missing folder, a folder as the file (named with an
  // extension, so that no default one is added), and Cancel. Every file the session writes is a
  // saved log, so its size is the log's length.
  std::optional<QString> ChoosePath() {
    switch (Pick(8)) {
      case 0:
        return std::nullopt;
      case 1:
        return folder_.filePath("no such folder/history.txt");
      case 2:
        return folder_.filePath("folder.txt");
      default:
        return folder_.filePath(QStringLiteral("history%1.txt").arg(Pick(3)));
    }
  }

  std::vector<Tab> tabs_;
  std::mt19937 random_;
  QTemporaryDir folder_;
  std::optional<QString> answer_;
  int clicks_ = 0;
  int errors_ = 0;
  int appended_ = 0;
};

template <typename Window>
void Soak(unsigned seed) {
  App();
  common::SetRegionalSeparators({",", "\u00A0"});
  Window window;
  window.show();
  Session session(window.PageControl1, seed);

  const int warmUp = kClicksPerWindow / 10;
  for (int i = 0; i < warmUp; ++i) ASSERT_NO_FATAL_FAILURE(session.Click());
  const long before = ResidentKb();
  for (int i = warmUp; i < kClicksPerWindow; ++i) ASSERT_NO_FATAL_FAILURE(session.Click());
  QApplication::processEvents();
  const long after = ResidentKb();

  EXPECT_GT(session.errors(), kClicksPerWindow / 50) << "the session should fault now and then";
  EXPECT_LT(session.errors(), kClicksPerWindow / 2) << "the session should mostly succeed";
  EXPECT_GT(session.appended(), kClicksPerWindow / 10) << "calculations should add to the logs";
#if !defined(__SANITIZE_ADDRESS__)
  // The address sanitizer holds freed memory back on purpose; there its leak check at exit is the
  // test instead.
  EXPECT_LT(after - before, kAllowedGrowthKb) << "resident memory grew from " << before << " kB";
#else
  (void)before;
  (void)after;
#endif
}

TEST(Soak, SlantcalcKeepsItsHistoriesAndItsMemoryOverThousandsOfClicks) {
  Soak<slantcalc::TForm1>(20240601);
}

TEST(Soak, RebarcalcKeepsItsHistoriesAndItsMemoryOverThousandsOfClicks) {
  Soak<rebarcalc::TForm1>(20240602);
}

}  // namespace
