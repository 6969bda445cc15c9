// SPDX-License-Identifier: GPL-3.0-or-later
// The rebar calculator: one window with five calculator tabs. Closing it ends the program; the
// histories and the inputs are kept on disk and come back at the next start ("--fresh" starts
// with empty histories and the design's inputs).
#include <QRect>
#include <QScreen>
#include <memory>

#include "common/ui/app/application.h"
#include "common/ui/app/batch_command.h"
#include "common/ui/app/command_line.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "rebarcalc/batch.h"
#include "rebarcalc/ui/Zarudede.h"
#include "rebarcalc/ui/anchorage_window.h"
#include "rebarcalc/ui/steel_command.h"
#include "rebarcalc/ui/steel_schedule_window.h"

int main(int argc, char* argv[]) {
  // A batch run and a steel table need no window and no display.
  if (common::AsksForBatch(argc, argv))
    return common::RunBatch(argc, argv, rebarcalc::BatchProgram());
  if (rebarcalc::AsksForSteelTable(argc, argv)) return rebarcalc::RunSteelTable(argc, argv);
  // The options that only print answer here, before the toolkit looks for a display.
  const common::CommandLine commandLine =
      common::ReadCommandLine(argc, argv, QStringLiteral("rebarcalc"));
  common::Application application(argc, argv, QStringLiteral(":/rebarcalc.png"));

  rebarcalc::TForm1 Form1;
  common::RecoveryKeeper keeper(&Form1, QStringLiteral("rebarcalc"), commandLine.histories);
  // The inputs of the last close, beside the histories; a fresh start begins from the design's.
  // They are no history's change: a fresh run that changed none leaves the kept ones as they were.
  const common::InputsKeeper inputs(&Form1, keeper.Folder(),
                                    commandLine.histories == common::RecoveryKeeper::Start::Restore,
                                    [&keeper] { return keeper.KeepsThisRun(); });
  if (!keeper.Folder().isEmpty())
    Form1.SteelSchedule->KeepIn(keeper.Folder(), commandLine.histories,
                                [&keeper] { return keeper.MayWrite(); });
  // The anchorage window's histories with the main window's, its inputs in a file of its own.
  const std::unique_ptr<common::InputsKeeper> anchorageInputs = Form1.Anchorage->KeepIn(
      keeper, commandLine.histories, QStringLiteral("anchorage-inputs.txt"));
  // The window opens in the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), Form1.size());
    frame.moveCenter(screen->availableGeometry().center());
    Form1.move(frame.topLeft());
  }
  common::ShowOnScreen(Form1);
  return common::Application::exec();
}
