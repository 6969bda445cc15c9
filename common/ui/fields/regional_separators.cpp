// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fields/regional_separators.h"

#include <QCoreApplication>
#include <QEvent>

#include "common/numbers/cp1251.h"

namespace common {
namespace {

// The formatter writes the separators into lines that end up in Windows-1251 files, so only a
// single character of that code page (or nothing) is taken from the system.
std::string OneCharacterOr(const QString& symbol, const char* fallback) {
  if (symbol.isEmpty()) return {};
  if (symbol.size() == 1 && cp1251::Holds(symbol.front().unicode())) return symbol.toStdString();
  return fallback;
}

void ReadSystemSeparators() {
  SetRegionalSeparators(SeparatorsOf(QLocale::system()));
}

}  // namespace

Separators SeparatorsFrom(const QString& decimalSymbol, const QString& groupingSymbol) {
  return {OneCharacterOr(decimalSymbol, "."), OneCharacterOr(groupingSymbol, ",")};
}

Separators SeparatorsOf(const QLocale& locale) {
  return SeparatorsFrom(locale.decimalPoint(), locale.groupSeparator());
}

RegionalSeparatorsWatcher::RegionalSeparatorsWatcher(QObject* parent) : QObject(parent) {
  ReadSystemSeparators();
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

// An application-wide filter sees the LocaleChange wherever it is delivered.
bool RegionalSeparatorsWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadSystemSeparators();
  return QObject::eventFilter(watched, event);
}

}  // namespace common
