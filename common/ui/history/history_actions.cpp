// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/history/history_actions.h"

#include <QAction>
#include <QKeySequence>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"
#include "common/ui/printing/history_printer.h"

namespace common {

void AddHistoryActions(HistoryLog* log, QAction* showSheet) {
  auto* print = new QAction(QStringLiteral("Печать…"), log);
  print->setObjectName(QStringLiteral("PrintHistory"));
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  print->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(print, &QAction::triggered, log,
                   [log] { RunGuarded([log] { PrintHistory(*log); }); });
  auto* pdf = new QAction(QStringLiteral("Сохранить в PDF…"), log);
  pdf->setObjectName(QStringLiteral("SaveHistoryAsPdf"));
  QObject::connect(pdf, &QAction::triggered, log,
                   [log] { RunGuarded([log] { SaveHistoryAsPdf(*log); }); });
  // With a selection both print and save only the selected text, whose highlight the box hides
  // while it has no focus (as when its menu is open): the entries say so.
  QObject::connect(log, &QPlainTextEdit::copyAvailable, print, [print, pdf](bool selection) {
    print->setText(selection ? QStringLiteral("Печать выделенного…") : QStringLiteral("Печать…"));
    pdf->setText(selection ? QStringLiteral("Сохранить выделенное в PDF…")
                           : QStringLiteral("Сохранить в PDF…"));
  });
  log->addActions({print, pdf, showSheet});
}

}  // namespace common
