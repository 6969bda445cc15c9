// SPDX-License-Identifier: GPL-3.0-or-later
// A table a window makes on demand, with the buttons that make it, print it, save it as PDF and
// export it as CSV and DXF, as the steel tables print and export: on paper and in DXF as the
// drawing's form of the other tables.
#pragma once

#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/ui/app/file_dialogs.h"
#include "rebarcalc/steel_tables.h"
#include "rebarcalc/ui/steel_table_model.h"

namespace rebarcalc {

class TablePane : public QWidget {
  Q_OBJECT

 public:
  // `make` makes the table from the window's inputs as they are (and throws, for the error box,
  // where they cannot make one); `title` is the name the dialogs offer. Every control's name
  // begins with `name`.
  TablePane(QWidget* parent, const QString& name, const QString& title,
            std::function<std::unique_ptr<const TextTable>()> make);

  QTableView* View;
  SteelTableModel* Model;
  QPushButton* MakeTable;
  QPushButton* PrintTable;
  QPushButton* SaveTableAsPdf;
  QPushButton* ExportTable;
  QPushButton* ExportTableDxf;  // only where the program is built with DXF
  common::FileDialog* PdfDialog;
  common::FileDialog* ExportDialog;
  common::FileDialog* DxfDialog;

  // What the buttons do. Print, PDF, CSV and DXF take the table last made; before the first there
  // is none and the buttons are off.
  void Make();
  void Print();
  void SavePdf();
  void Export();
  void ExportDxf();

 private:
  std::function<std::unique_ptr<const TextTable>()> make_;
};

}  // namespace rebarcalc
