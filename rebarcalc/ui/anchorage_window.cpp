// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/anchorage_window.h"

#include <QKeySequence>
#include <QStringList>
#include <QTabWidget>
#include <memory>

#include "common/ui/fields/controls.h"
#include "rebarcalc/anchorage_table.h"

namespace rebarcalc {
namespace {

// The caption given to the base window as its title.
const QString kTitle = QStringLiteral("Анкеровка и нахлестка");

// Converts each view with its explicit length, so the names need not end in a null character, and
// keeps their order, so an index in the result is the same index in `names`.
QStringList Items(const std::vector<std::string_view>& names) {
  QStringList items;
  for (const std::string_view name : names) {
    items << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return items;
}

}  // namespace

// The base window gets its object name, its title, Ctrl+L as the key that shows it, the name
// offered when saving, and a history log that starts empty.
AnchorageWindow::AnchorageWindow(QWidget* mainWindow)
    : common::CalculatorWindow(mainWindow, {.name = QStringLiteral("AnchorageWindow"),
                                            .title = kTitle,
                                            .showKey = QKeySequence(Qt::CTRL | Qt::Key_L),
                                            .offeredSaveName = QStringLiteral("Анкеровка"),
                                            .logStart = common::HistoryLog::Start::Empty}) {
  // The tab's calculation captures `this` and reads the inputs only when it runs, so every entry
  // reflects the fields as they are at that moment.
  Tab& tab = AddTab(QStringLiteral("Anchorage"), QStringLiteral("Анкеровка"),
                    [this](common::CalculationTrace* trace) { return CalculateAnchorage(trace); });
  const QStringList concrete = Items(ConcreteClassNames());
  // The starting item is found by its text «В25», so it follows wherever the class list puts that
  // name.
  ComboBoxConcrete = AddList(tab, QStringLiteral("ComboBoxConcrete"), QStringLiteral("Бетон"),
                             concrete, static_cast<int>(concrete.indexOf(QStringLiteral("В25"))));
  // The two factors are written with a decimal comma, as the list shows them.
  ComboBoxGammaB1 = AddList(tab, QStringLiteral("ComboBoxGammaB1"), QStringLiteral("gamma_b1"),
                            {QStringLiteral("1,0"), QStringLiteral("0,9")});
  ComboBoxGammaB1->setToolTip(
      QStringLiteral("1,0 — все нагрузки, включая кратковременные; 0,9 — только постоянные и "
                     "длительные"));
  const QStringList classes = Items(BarClassNames());
  ComboBoxBarClass =
      AddList(tab, QStringLiteral("ComboBoxBarClass"), QStringLiteral("Класс арматуры"), classes,
              static_cast<int>(classes.indexOf(QStringLiteral("А500"))));
  EditDiameter = AddField(tab, QStringLiteral("EditDiameter"), QStringLiteral("Диаметр, мм"),
                          QStringLiteral("12"));
  const std::vector<QRadioButton*> force =
      AddChoice(tab, QStringLiteral("Усилие"),
                {{QStringLiteral("RadioButtonTension"), QStringLiteral("растяжение")},
                 {QStringLiteral("RadioButtonCompression"), QStringLiteral("сжатие")}});
  // The first button is tension and the second compression, in the order the pairs are passed to
  // AddChoice.
  RadioButtonTension = force[0];
  RadioButtonCompression = force[1];
  EditAreaRatio = AddField(tab, QStringLiteral("EditAreaRatio"), QStringLiteral("As,cal/As,ef"),
                           QStringLiteral("1"));
  EditLappedShare = AddField(tab, QStringLiteral("EditLappedShare"),
                             QStringLiteral("Стыкуемых в одном сечении, %"), QStringLiteral("50"));

  // The pane builds its table through this factory from the inputs at the time it asks, so the
  // table follows the fields rather than a copy taken here.
  Table = new TablePane(Tabs, QStringLiteral("AnchorageTable"),
                        QStringLiteral("Длины анкеровки и нахлестки"),
                        [this]() -> std::unique_ptr<const TextTable> {
                          return std::make_unique<AnchorageTable>(CurrentTexts().View());
                        });
  Tabs->addTab(Table, QStringLiteral("Таблица"));
}

// Tension is read from its own button; whenever it is not checked the force is compression.
AnchorageWindow::Texts AnchorageWindow::CurrentTexts() const {
  return {common::TextOf(ComboBoxConcrete),
          common::TextOf(ComboBoxGammaB1),
          common::TextOf(ComboBoxBarClass),
          common::TextOf(EditDiameter),
          common::TextOf(EditAreaRatio),
          common::TextOf(EditLappedShare),
          RadioButtonTension->isChecked() ? BarForce::Tension : BarForce::Compression};
}

std::vector<std::string> AnchorageWindow::CalculateAnchorage(
    common::CalculationTrace* trace) const {
  // The texts are held in a local so that the views the entry reads stay valid for the whole call.
  const Texts texts = CurrentTexts();
  // The entry uses the regional decimal separators; `trace` may be null when no sheet steps are
  // wanted.
  return AnchorageEntry(texts.View(), common::RegionalSeparators(), trace);
}

}  // namespace rebarcalc
