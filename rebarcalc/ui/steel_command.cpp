// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/steel_command.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <iostream>
#include <memory>
#include <string_view>

#include "common/sheet/calculation_trace.h"
#include "common/ui/fields/regional_separators.h"
#include "common/ui/history/history_log.h"
#include "common/ui/printing/table_printer.h"
#include "rebarcalc/steel_forms.h"
#include "rebarcalc/steel_list_file.h"
#include "rebarcalc/ui/steel_table_model.h"

namespace rebarcalc {
namespace {

// A fault that ends the command before any file is written, with status 2.
struct CommandFault {
  // Printed on standard error by RunSteelTable.
  std::string message;
};

// An unopenable file, an oversized one or one that is no position list each becomes a fault naming
// the path.
std::vector<PositionText> ReadList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw CommandFault{QStringLiteral("Не удалось открыть файл «%1»: %2")
                           .arg(path, file.errorString())
                           .toStdString()};
  }
  // The size is checked before readAll, so an oversized file is never read into memory.
  if (file.size() > common::HistoryLog::kCapacity) {
    throw CommandFault{
        QStringLiteral("Файл «%1» слишком велик для списка позиций").arg(path).toStdString()};
  }
  const QByteArray bytes = file.readAll();
  try {
    return ReadPositionList(std::string_view(bytes.constData(), bytes.size()));
  } catch (const NotAPositionList& error) {
    throw CommandFault{path.toStdString() + ": " + error.what()};
  }
}

// Only the two Russian names match, exactly as written.
std::unique_ptr<TextTable> TableOf(const QString& name, const CheckedList& list) {
  if (name == QStringLiteral("спецификация")) return std::make_unique<BarsByElement>(list);
  if (name == QStringLiteral("ведомость")) return std::make_unique<SteelSchedule>(list);
  throw CommandFault{"--table: ожидается «спецификация» или «ведомость», задано «" +
                     name.toStdString() + "»"};
}

// Options, extension and DXF support are checked before the list is read, so a wrong option ends
// with status 2 without touching the files.
int Run(const QCommandLineParser& parser) {
  for (const char* required : {"steel", "table", "out"}) {
    if (!parser.isSet(QString::fromLatin1(required))) {
      throw CommandFault{std::string("Не задан параметр --") + required};
    }
  }
  if (!parser.positionalArguments().isEmpty()) {
    throw CommandFault{"Лишние аргументы: " + parser.positionalArguments().join(' ').toStdString()};
  }
  const QString out = parser.value(QStringLiteral("out"));
  // The kind is the extension in lower case: "OUT.PDF" counts as pdf.
  const QString kind = QFileInfo(out).suffix().toLower();
  if (kind != QStringLiteral("pdf") && kind != QStringLiteral("csv") &&
      kind != QStringLiteral("dxf")) {
    throw CommandFault{"--out: ожидается файл .pdf, .dxf или .csv, задан «" + out.toStdString() +
                       "»"};
  }
#ifndef HAVE_DXF
  if (kind == QStringLiteral("dxf")) {
    throw CommandFault{"Эта сборка программы не записывает DXF"};
  }
#endif
  const QString listPath = parser.value(QStringLiteral("steel"));
  const std::vector<PositionText> positions = ReadList(listPath);
  const CheckedList list = CheckPositions(positions);
  // The table is chosen before the positions are checked for faults, so a wrong --table name
  // yields 2 even when positions are faulty.
  const std::unique_ptr<TextTable> table = TableOf(parser.value(QStringLiteral("table")), list);
  const std::vector<std::string> faulty = FaultyPositionNames(positions, list);
  // Faulty positions stop the run with status 1 before any file is written, unless --with-errors
  // is set.
  if (!faulty.empty() && !parser.isSet(QStringLiteral("with-errors"))) {
    std::cerr << "Позиции с ошибками (таблица не записана; --with-errors запишет ее без них):\n";
    for (const std::string& name : faulty) std::cerr << name << '\n';
    return 1;
  }
  const std::string note = OmittedPositionsNote(faulty);
  if (kind == QStringLiteral("csv")) {
    WriteTableCsv(out, *table, note);
  } else if (kind == QStringLiteral("pdf")) {
    // The PDF is headed with the list file's name, without its folder.
    common::WriteFormPdf(FormOf(*table, common::RegionalSeparators(), note),
                         QFileInfo(listPath).fileName(), out);
  } else {
#ifdef HAVE_DXF
    WriteTableDxf(out, *table, note);
#endif
  }
  return 0;
}

}  // namespace

// A leading "--" is cut to "-", so "-steel", "--steel", "-steel=x" and "--steel=x" all match, and
// any argument after the program's name counts.
bool AsksForSteelTable(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument(argv[i]);
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == "-steel" || argument.starts_with("-steel=")) return true;
  }
  return false;
}

int RunSteelTable(int argc, char** argv) {
#ifndef _WIN32
  // The fonts of a PDF need the toolkit's graphics, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // Only a GUI application, with no widgets, is created.
  QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  // Single-dash words count as long options, as in AsksForSteelTable.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(
      {QStringLiteral("steel"), QStringLiteral("Список позиций (CSV)."), QStringLiteral("файл")});
  parser.addOption({QStringLiteral("table"), QStringLiteral("Таблица."),
                    QStringLiteral("спецификация|ведомость")});
  parser.addOption({QStringLiteral("out"), QStringLiteral("Файл таблицы: .pdf, .dxf или .csv."),
                    QStringLiteral("файл")});
  parser.addOption({QStringLiteral("with-errors"),
                    QStringLiteral("Записать таблицу и при позициях с ошибками, с примечанием "
                                   "о них.")});
  try {
    // Parse rather than process, so that a bad option reaches the fault handler and status 2.
    if (!parser.parse(QGuiApplication::arguments())) {
      throw CommandFault{parser.errorText().toStdString()};
    }
    // Numbers are written with the system locale's separators.
    common::SetRegionalSeparators(common::SeparatorsOf(QLocale::system()));
    return Run(parser);
  } catch (const CommandFault& fault) {
    std::cerr << fault.message << '\n';
  } catch (const std::exception& error) {
    std::cerr << common::ErrorMessageText(error.what()) << '\n';
  }
  return 2;
}

}  // namespace rebarcalc
