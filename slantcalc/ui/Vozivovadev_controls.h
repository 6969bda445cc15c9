// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of control the main window is built from, each created in one line with the type
// size and colours the window design gives it.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <string_view>

#include "common/ui/history/history_log.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

// The items of the class lists.
template <std::size_t N>
QStringList ClassItems(const std::array<std::string_view, N>& items) {
  QStringList list;
  for (const std::string_view item : items) list << QString::fromLatin1(item);
  return list;
}
inline const QStringList kConcreteClasses = ClassItems(kConcreteClassItems);
inline const QStringList kRebarClasses = ClassItems(kRebarClassItems);

// A group box filled with `background`, its caption in `captionColour` at `fontPixels`.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry, int fontPixels, const QColor& background,
                     const QColor& captionColour);
// An input caption: 16-pixel type in the window text colour, on `background` when one is given.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                  const QColor& background = QColor());
// Changes a caption; the label widens to show all of it, as captions size themselves to their
// text (the installed face runs a little wider than the one the window was designed in).
void SetCaption(QLabel* label, const QString& text);
// An empty single-line input field in 16-pixel type.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry);
// A list the user can only pick from; it starts with nothing picked and an empty text.
QComboBox* MakePickList(QWidget* parent, const char* name, const QStringList& items,
                        const QRect& geometry, int fontPixels);
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, int fontPixels, bool checked);
// A push button that is never a default button: Enter in a field does not press it.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, int fontPixels);

// The "Кнопки" group of a tab; its four buttons are made with MakeTabButton.
QGroupBox* MakeButtonsGroup(QWidget* page, const char* name, const QRect& geometry,
                            const QColor& background, const QColor& captionColour);
QPushButton* MakeTabButton(QGroupBox* group, const char* name, const QString& text,
                           const QRect& geometry);

// The "История вычислений" group of a tab, and the history log inside it.
QGroupBox* MakeHistoryGroup(QWidget* page, const char* name);
common::HistoryLog* MakeHistoryLog(QGroupBox* group, const char* name);
// The history group and its log as designed, grown by `extra` to the right and downwards: in a
// window enlarged by that much the history takes the room, every other control keeps its place.
void GrowHistory(common::HistoryLog* log, const QSize& extra);

}  // namespace slantcalc
