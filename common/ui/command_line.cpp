#include "common/ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "common/ui/batch_command.h"

namespace common {

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-fresh" means "--fresh", not the letters f, r, e, s and h (the last asking for the help).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Показать эту справку и выйти."));
  const QCommandLineOption fresh(
      QStringLiteral("fresh"),
      QStringLiteral("Начать с пустыми историями вычислений. Истории, сохраненные при прошлой "
                     "работе, не загружаются и остаются на диске до первого изменения истории."));
  parser.addOption(help);
  parser.addOption(fresh);
  AddBatchOptions(parser);  // named in the help; a batch run is started before the window
  parser.parse(arguments);
  if (parser.isSet(help)) parser.showHelp(0);
  return {.histories =
              parser.isSet(fresh) ? RecoveryKeeper::Start::Fresh : RecoveryKeeper::Start::Restore};
}

}  // namespace common
