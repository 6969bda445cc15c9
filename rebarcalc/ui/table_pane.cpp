// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/table_pane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "common/numbers/numbers.h"
#include "common/ui/app/error_box.h"
#include "common/ui/printing/table_printer.h"
#include "rebarcalc/steel_forms.h"

namespace rebarcalc {

TablePane::TablePane(QWidget* parent, const QString& name, const QString& title,
                     std::function<std::unique_ptr<const TextTable>()> make)
    : QWidget(parent), make_(std::move(make)) {
  setObjectName(name);
  Model = new SteelTableModel(font(), this);
  // Made with an empty name and renamed at once, so the view's name follows the pane's like every
  // other control.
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
  ExportTableDxf = button("Dxf", QStringLiteral("Экспорт в DXF…"));
  // Each dialog is named after the pane and offers `title` with its own extension as the file to
  // save.
  const auto saveDialog = [this, &name, &title](const char* suffix, const char* extension) {
    return new common::FileDialog(this, common::FileDialog::Kind::Save,
                                  name + QString::fromLatin1(suffix),
                                  {QString::fromLatin1(extension), title});
  };
  PdfDialog = saveDialog("PdfDialog", "pdf");
  ExportDialog = saveDialog("ExportDialog", "csv");
  DxfDialog = saveDialog("DxfDialog", "dxf");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* each : {MakeTable, PrintTable, SaveTableAsPdf, ExportTable}) {
    buttons->addWidget(each);
  }
#ifdef HAVE_DXF
  buttons->addWidget(ExportTableDxf);
#else
  // Without DXF the button still exists, only hidden, so the member is never null and the loops
  // below can enable and disable it like the rest.
  ExportTableDxf->hide();
#endif
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(View, 1);

  common::OnClick(MakeTable, this, &TablePane::Make);
  common::OnClick(PrintTable, this, &TablePane::Print);
  common::OnClick(SaveTableAsPdf, this, &TablePane::SavePdf);
  common::OnClick(ExportTable, this, &TablePane::Export);
  common::OnClick(ExportTableDxf, this, &TablePane::ExportDxf);
  // Until the first table is made the model holds the empty table, so every output button starts
  // disabled and Make turns them on.
  for (QPushButton* each : {PrintTable, SaveTableAsPdf, ExportTable, ExportTableDxf}) {
    each->setEnabled(false);
  }
}

void TablePane::Make() {
  // A refusal leaves the table last made as it was.
  std::unique_ptr<const TextTable> table = make_();
  // The model is replaced only after make_ returns; ShowSpans must follow, as joins and widths
  // live in the view.
  Model->SetTable(std::move(table));
  ShowSpans(View, Model->Table());
  for (QPushButton* each : {PrintTable, SaveTableAsPdf, ExportTable, ExportTableDxf}) {
    each->setEnabled(true);
  }
}

// The table comes from the window's inputs, not from a file: the pages' feet name none.
void TablePane::Print() {
  // Printing uses the regional separators, like the screen; only the DXF export fixes the decimal
  // comma.
  common::PrintForm(this, FormOf(Model->Table(), common::RegionalSeparators(), {}), {});
}

void TablePane::SavePdf() {
  // Ask yields nothing when the user cancels, and then nothing is written.
  if (const std::optional<QString> path = PdfDialog->Ask()) {
    common::WriteFormPdf(FormOf(Model->Table(), common::RegionalSeparators(), {}), {}, *path);
  }
}

void TablePane::Export() {
  // Written with WriteTableCsv's default empty note.
  if (const std::optional<QString> path = ExportDialog->Ask()) WriteTableCsv(*path, Model->Table());
}

void TablePane::ExportDxf() {
#ifdef HAVE_DXF
  // Without DXF this does nothing; its button is hidden then.
  if (const std::optional<QString> path = DxfDialog->Ask()) WriteTableDxf(*path, Model->Table());
#endif
}

}  // namespace rebarcalc
