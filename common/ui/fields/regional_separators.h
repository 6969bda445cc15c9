// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal and thousands separators, read from the system locale at start and again
// whenever the system announces a change of the user's settings.
#pragma once

#include <QLocale>
#include <QObject>

#include "common/numbers/numbers.h"

namespace common {

// One character that Windows-1251 holds, or empty, for each; otherwise the defaults "." and ",".
Separators SeparatorsOf(const QLocale& locale);
// The same rule for the two symbols as the system gives them.
Separators SeparatorsFrom(const QString& decimalSymbol, const QString& groupingSymbol);

// Installed once on the application: sets the program-wide pair now and on every LocaleChange.
class RegionalSeparatorsWatcher : public QObject {
  Q_OBJECT

 public:
  explicit RegionalSeparatorsWatcher(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace common
