// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/batch_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "common/numbers/cp1251.h"
#include "common/ui/fields/regional_separators.h"
#include "common/ui/history/history_log.h"

namespace common {
namespace {

const QString kBatch = QStringLiteral("batch");
const QString kHistory = QStringLiteral("history");
const QString kCsv = QStringLiteral("csv");
const QString kSheet = QStringLiteral("sheet");
const QString kCurrentCode = QStringLiteral("current-code");

// A fault that ends the run before or after its rows: a wrong option, a table or a file that
// cannot be read or written.
struct RunFault {
  std::string message;
};

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Appends entries to a history file's text by the log's own rule (HistoryLog::AppendLine): a
// line after a text that is empty or ends with its line break is followed by a break; after an
// unfinished last line the break comes first.
class HistoryAppender {
 public:
  HistoryAppender(QIODevice& file, const QString& oldText)
      : file_(file), lineEnded_(oldText.isEmpty() || oldText.endsWith(QStringLiteral("\r\n"))) {
    Write(cp1251::Encode(View(oldText)));
  }

  void Append(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const std::string bytes = cp1251::Encode(View(QString::fromStdString(line)));
      if (lineEnded_) {
        Write(bytes);
        Write("\r\n");
      } else {
        Write("\r\n");
        Write(bytes);
      }
    }
  }

 private:
  void Write(std::string_view bytes) {
    file_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  QIODevice& file_;
  bool lineEnded_;
};

// The text of the history a run appends to; a file not there yet is an empty history.
QString OldHistory(const QString& path) {
  return QFile::exists(path) ? ReadHistoryText(path) : QString();
}

// Runs `body` with `path` written through a temporary file that replaces it when `body` returns,
// or with no file at all when `path` is empty.
void WithFile(const QString& path, const std::function<void(QIODevice* file)>& body) {
  if (path.isEmpty()) {
    body(nullptr);
    return;
  }
  WriteFileAtomically(path, [&](QIODevice& file) {
    body(&file);
    return true;
  });
}

// The command line's choice for the run, else the program's kept switch; a program without the
// check has no switch and nothing reads the choice.
bool CurrentCodeOf(const QCommandLineParser& parser,
                   const std::optional<KeptSetting>& currentCodeSwitch) {
  if (!parser.isSet(kCurrentCode)) return currentCodeSwitch && KeptState(*currentCodeSwitch);
  const QString value = parser.value(kCurrentCode);
  if (value == QStringLiteral("on")) return true;
  if (value == QStringLiteral("off")) return false;
  throw RunFault{"--current-code: ожидается on или off, задано «" + value.toStdString() + "»"};
}

bool RunRows(const QCommandLineParser& parser, const batch::Program& program,
             const std::optional<KeptSetting>& currentCodeSwitch) {
  batch::Options options;
  options.sheet = parser.isSet(kSheet);
  options.currentCode = CurrentCodeOf(parser, currentCodeSwitch);

  const QString source = parser.value(kBatch);
  std::ifstream file;
  std::istream* input = &std::cin;
  if (source != QStringLiteral("-")) {
    // Opened through the toolkit first for the system's reason of a failure.
    QFile probe(source);
    if (!probe.open(QIODevice::ReadOnly)) {
      throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                          .arg(source, probe.errorString())
                          .toStdString());
    }
    file.open(std::filesystem::path(source.toStdU16String()), std::ios::binary);
    input = &file;
  }

  SetRegionalSeparators(SeparatorsOf(QLocale::system()));
  const QString historyPath = parser.value(kHistory);
  const QString oldHistory = historyPath.isEmpty() ? QString() : OldHistory(historyPath);
  bool allSucceeded = false;
  WithFile(historyPath, [&](QIODevice* historyFile) {
    WithFile(parser.value(kCsv), [&](QIODevice* tableFile) {
      std::optional<HistoryAppender> history;
      if (historyFile) history.emplace(*historyFile, oldHistory);
      batch::Outputs outputs{
          .entry =
              [&](const std::vector<std::string>& lines) {
                if (history) return history->Append(lines);
                for (const std::string& line : lines) std::cout << line << '\n';
              },
          .table = {},
          .faults = std::cerr,
      };
      if (tableFile) {
        outputs.table = [tableFile](std::string_view text) {
          tableFile->write(text.data(), static_cast<qint64>(text.size()));
        };
      }
      allSucceeded = batch::Run(*input, program, RegionalSeparators(), options, outputs);
      std::cout.flush();
    });
  });
  return allSucceeded;
}

}  // namespace

bool AsksForBatch(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument(argv[i]);
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == "-batch" || argument.starts_with("-batch=")) return true;
  }
  return false;
}

void AddBatchOptions(QCommandLineParser& parser) {
  parser.addOption({kBatch,
                    QStringLiteral("Рассчитать без окна все случаи таблицы CSV (\"-\" - со "
                                   "стандартного ввода) и вывести записи истории."),
                    QStringLiteral("файл")});
  parser.addOption({kHistory,
                    QStringLiteral("С --batch: дописать записи в файл истории, а не выводить."),
                    QStringLiteral("файл")});
  parser.addOption({kCsv,
                    QStringLiteral("С --batch: записать таблицу результатов CSV для "
                                   "электронной таблицы."),
                    QStringLiteral("файл")});
  parser.addOption({kSheet, QStringLiteral("С --batch: после каждой записи вывести ход расчета.")});
  parser.addOption({kCurrentCode,
                    QStringLiteral("С --batch: сверять или не сверять с действующими нормами в "
                                   "этом запуске, независимо от переключателя программы. В "
                                   "rebarcalc такой сверки нет, и параметр ничего не меняет."),
                    QStringLiteral("on|off")});
}

int RunBatch(int argc, char** argv, const batch::Program& program,
             std::optional<KeptSetting> currentCodeSwitch) {
  // The core application reads the arguments as the system passes them; it needs no display.
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Показать эту справку и выйти."));
  parser.addOption(help);
  AddBatchOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) {
    std::cerr << parser.errorText().toStdString() << '\n';
    return 2;
  }
  if (parser.isSet(help)) {
    std::cout << parser.helpText().toStdString();
    return 0;
  }
  try {
    if (!parser.positionalArguments().isEmpty()) {
      throw RunFault{"Лишние аргументы: " + parser.positionalArguments().join(' ').toStdString()};
    }
    return RunRows(parser, program, currentCodeSwitch) ? 0 : 1;
  } catch (const RunFault& fault) {
    std::cerr << fault.message << '\n';
  } catch (const std::exception& error) {
    std::cerr << ErrorMessageText(error.what()) << '\n';
  }
  return 2;
}

}  // namespace common
