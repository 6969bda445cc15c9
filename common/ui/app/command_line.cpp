// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

#include "common/ui/app/batch_command.h"

namespace common {
namespace {

// Every option the programs take, in the order "--help" lists them, and the toolkit's.
enum class Option { Help, Version, Fresh, Toolkit };

struct OptionEntry {
  Option option;
  QStringList names;
  const char16_t* description = nullptr;  // none: the toolkit's, not listed by "--help"
  QString valueName = {};                 // the option takes a value
};

const OptionEntry kOptions[] = {
    {Option::Help, {QStringLiteral("h"), QStringLiteral("help")}, u"Показать эту справку и выйти."},
    {Option::Version,
     {QStringLiteral("version")},
     u"Показать название и версию программы и выйти."},
    {Option::Fresh,
     {QStringLiteral("fresh")},
     u"Начать с пустыми историями вычислений. Истории, сохраненные при прошлой работе, не "
     u"загружаются; при первом изменении любой истории все они и поля ввода целиком переносятся "
     u"в папку before-fresh-<дата-время> рядом с ними (в Linux в ~/.local/share/<программа>/"
     u"recovery, в Windows в %LOCALAPPDATA%\\<программа>\\recovery), сообщение называет эту "
     u"папку, и «Открыть» начинает с нее; с этого момента сохраняются истории новой работы. "
     u"Если ни одна история не изменилась, сохраненные файлы остаются как были."},
    // The command line is read before the toolkit starts, so that the options that only print
    // need no display: the toolkit's own options are known here too, to be left to it.
    {Option::Toolkit, {QStringLiteral("platform")}, nullptr, QStringLiteral("name")},
    {Option::Toolkit, {QStringLiteral("platformpluginpath")}, nullptr, QStringLiteral("path")},
    {Option::Toolkit, {QStringLiteral("platformtheme")}, nullptr, QStringLiteral("name")},
    {Option::Toolkit, {QStringLiteral("plugin")}, nullptr, QStringLiteral("name")},
    {Option::Toolkit, {QStringLiteral("qwindowgeometry")}, nullptr, QStringLiteral("geometry")},
    {Option::Toolkit, {QStringLiteral("qwindowtitle")}, nullptr, QStringLiteral("title")},
    {Option::Toolkit, {QStringLiteral("qwindowicon")}, nullptr, QStringLiteral("icon")},
    {Option::Toolkit, {QStringLiteral("session")}, nullptr, QStringLiteral("session")},
    {Option::Toolkit, {QStringLiteral("style")}, nullptr, QStringLiteral("style")},
    {Option::Toolkit, {QStringLiteral("stylesheet")}, nullptr, QStringLiteral("file")},
    {Option::Toolkit, {QStringLiteral("qmljsdebugger")}, nullptr, QStringLiteral("settings")},
    {Option::Toolkit, {QStringLiteral("reverse")}},
    {Option::Toolkit, {QStringLiteral("widgetcount")}},
    {Option::Toolkit, {QStringLiteral("testability")}},
    // Those of the X11 platform.
    {Option::Toolkit, {QStringLiteral("display")}, nullptr, QStringLiteral("display")},
    {Option::Toolkit, {QStringLiteral("icon")}, nullptr, QStringLiteral("icon")},
    {Option::Toolkit, {QStringLiteral("geometry")}, nullptr, QStringLiteral("geometry")},
    {Option::Toolkit, {QStringLiteral("title")}, nullptr, QStringLiteral("title")},
    {Option::Toolkit, {QStringLiteral("name")}, nullptr, QStringLiteral("name")},
    {Option::Toolkit, {QStringLiteral("visual")}, nullptr, QStringLiteral("visual")},
    {Option::Toolkit, {QStringLiteral("ncols")}, nullptr, QStringLiteral("count")},
    {Option::Toolkit, {QStringLiteral("im")}, nullptr, QStringLiteral("server")},
    {Option::Toolkit, {QStringLiteral("inputstyle")}, nullptr, QStringLiteral("style")},
    {Option::Toolkit,
     {QStringLiteral("fn"), QStringLiteral("font")},
     nullptr,
     QStringLiteral("font")},
    {Option::Toolkit,
     {QStringLiteral("bg"), QStringLiteral("background")},
     nullptr,
     QStringLiteral("colour")},
    {Option::Toolkit,
     {QStringLiteral("fg"), QStringLiteral("foreground")},
     nullptr,
     QStringLiteral("colour")},
    {Option::Toolkit,
     {QStringLiteral("btn"), QStringLiteral("button")},
     nullptr,
     QStringLiteral("colour")},
    {Option::Toolkit, {QStringLiteral("cmap")}},
    {Option::Toolkit, {QStringLiteral("sync")}},
    {Option::Toolkit, {QStringLiteral("dograb")}},
    {Option::Toolkit, {QStringLiteral("nograb")}},
};

// A message of the command line, in the user's encoding on a terminal.
void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv, const QString& program) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return ReadCommandLine(arguments, program);
}

CommandLine ReadCommandLine(const QStringList& arguments, const QString& program) {
  QCommandLineParser parser;
  // "-fresh" means "--fresh", not the letters f, r, e, s and h (the last asking for the help).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const OptionEntry& entry : kOptions) {
    QCommandLineOption option(entry.names, QString::fromUtf16(entry.description), entry.valueName);
    if (entry.description == nullptr) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  AddBatchOptions(parser);  // named in the help; a batch run is started before the window
  const auto isSet = [&](Option option) {
    for (const OptionEntry& entry : kOptions) {
      if (entry.option == option) return parser.isSet(entry.names.constFirst());
    }
    return false;
  };
  // With no application object yet, the parser names the program by a placeholder.
  const QString help =
      parser.helpText().replace(QStringLiteral("<executable_name>"), arguments.value(0, program));
  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("%1: %2\n\n%3").arg(program, parser.errorText(), help));
    std::exit(2);
  }
  if (isSet(Option::Help)) {
    Print(stdout, help);
    std::exit(0);
  }
  if (isSet(Option::Version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(PROJECT_VERSION_TEXT)));
    std::exit(0);
  }
  return {.histories =
              isSet(Option::Fresh) ? RecoveryKeeper::Start::Fresh : RecoveryKeeper::Start::Restore};
}

}  // namespace common
