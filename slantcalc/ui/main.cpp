// SPDX-License-Identifier: GPL-3.0-or-later
// The inclined-section calculator: the main window with its six tabs and, hidden until asked for,
// the reference window. Closing the main window ends the program; the histories and the inputs are
// kept on disk and come back at the next start ("--fresh" starts with empty histories and the
// design's inputs).
#include "common/ui/app/application.h"
#include "common/ui/app/batch_command.h"
#include "common/ui/app/command_line.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "slantcalc/batch.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/code_design_window.h"

int main(int argc, char* argv[]) {
  // A batch run needs no window and no display; its current code's lines follow the window's
  // kept switch unless the command line sets them.
  if (common::AsksForBatch(argc, argv)) {
    return common::RunBatch(argc, argv, slantcalc::BatchProgram(),
                            slantcalc::kCompareWithCodeSetting);
  }
  // The options that only print answer here, before the toolkit looks for a display.
  const common::CommandLine commandLine =
      common::ReadCommandLine(argc, argv, QStringLiteral("slantcalc"));
  // The icon and the figure are built into a static library; register them before the
  // application object takes the icon.
  Q_INIT_RESOURCE(slantcalc);
  common::Application application(argc, argv, QStringLiteral(":/slantcalc.png"));
  slantcalc::TForm1 Form1;
  common::RecoveryKeeper keeper(&Form1, QStringLiteral("slantcalc"), commandLine.histories);
  // The inputs of the last close, beside the histories; a fresh start begins from the design's.
  // They are no history's change: a fresh run that changed none leaves the kept ones as they were.
  common::InputsKeeper inputs(&Form1, keeper.Folder(),
                              commandLine.histories == common::RecoveryKeeper::Start::Restore,
                              [&keeper] { return keeper.KeepsThisRun(); });
  // The window of the design by the current code keeps its histories and inputs with the main
  // window's.
  Form1.CodeDesign()->KeepIn(keeper, inputs);
  common::ShowOnScreen(Form1);
  return common::Application::exec();
}
