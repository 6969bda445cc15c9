// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/table_pane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "common/ui/app/error_box.h"
#include "common/ui/printing/table_printer.h"

namespace rebarcalc {

TablePane::TablePane(QWidget* parent, const QString& name, const QString& title,
                     std::function<std::unique_ptr<const TextTable>()> make,
                     std::function<QString()> subject)
    : QWidget(parent), title_(title), make_(std::move(make)), subject_(std::move(subject)) {
  setObjectName(name);
  Model = new SteelTableModel(font(), this);
  View = MakeReadOnlyTableView(this, "", Model);
  View->setObjectName(name + QStringLiteral("View"));
  const auto button = [this, &name](const char* suffix, const QString& caption) {
    auto* added = new QPushButton(caption, this);
    added->setObjectName(name + QString::fromLatin1(suffix));
    return added;
  };
  MakeTable = button("Make", QStringLiteral("Составить таблицу"));
  PrintTable = button("Print", QStringLiteral("Печать…"));
  SaveTableAsPdf = button("Pdf", QStringLiteral("Сохранить в PDF…"));
  ExportTable = button("Export", QStringLiteral("Экспорт в CSV…"));
  ExportDialog =
      new common::FileDialog(this, common::FileDialog::Kind::Save,
                             name + QStringLiteral("ExportDialog"), {QStringLiteral("csv"), title});
  auto* buttons = new QHBoxLayout;
  for (QPushButton* each : {MakeTable, PrintTable, SaveTableAsPdf, ExportTable}) {
    buttons->addWidget(each);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(View, 1);

  common::OnClick(MakeTable, this, &TablePane::Make);
  common::OnClick(PrintTable, this, &TablePane::Print);
  common::OnClick(SaveTableAsPdf, this, &TablePane::SavePdf);
  common::OnClick(ExportTable, this, &TablePane::Export);
  for (QPushButton* each : {PrintTable, SaveTableAsPdf, ExportTable}) each->setEnabled(false);
}

void TablePane::Make() {
  // A refusal leaves the table last made as it was.
  std::unique_ptr<const TextTable> table = make_();
  Model->SetTable(std::move(table));
  ShowSpans(View, Model->Table());
  for (QPushButton* each : {PrintTable, SaveTableAsPdf, ExportTable}) each->setEnabled(true);
}

void TablePane::Print() {
  common::PrintTable(*View, Model->Table().HeaderRows(), subject_());
}

void TablePane::SavePdf() {
  common::SaveTableAsPdf(*View, Model->Table().HeaderRows(), subject_(), title_);
}

void TablePane::Export() {
  if (const std::optional<QString> path = ExportDialog->Ask()) WriteTableCsv(*path, Model->Table());
}

}  // namespace rebarcalc
