// SPDX-License-Identifier: GPL-3.0-or-later
// One-line construction of the controls of a window, and the classic look they are drawn in.
//
// Every control is created with its name (the objectName the tests and the code use), its
// parent, its text and its geometry in logical pixels as the window design gives them.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

namespace common {

// The window designs name Windows faces, which Windows has (it maps "MS Sans Serif" to Microsoft
// Sans Serif). Elsewhere Liberation Sans, metric-compatible with Arial and installed by the
// set-up, stands for both. "Default" is "MS Sans Serif".
QFont MsSansSerif(int pixelSize);
QFont Arial(int pixelSize);
QFont DefaultFace(int pixelSize);

// Named colours of the designs. The system colours are the classic desktop scheme's fixed values,
// so the windows look the same on every desktop theme.
namespace colour {
inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kSkyBlue{166, 202, 240};
inline const QColor kCream{255, 251, 240};
inline const QColor kTeal{0, 128, 128};
inline const QColor kGray{128, 128, 128};
inline const QColor kSilver{192, 192, 192};
inline const QColor kBtnFace{212, 208, 200};
inline const QColor kInfoBk{255, 255, 225};
inline const QColor kActiveCaption{10, 36, 106};
inline const QColor kGradientActiveCaption{166, 202, 240};
inline const QColor kWindow{255, 255, 255};
inline const QColor kWindowText{0, 0, 0};
inline const QColor kMenuText{0, 0, 0};
}  // namespace colour

// Fills the widget's background with `colour` (group boxes and panels really show it).
void SetBackground(QWidget* widget, const QColor& colour);
// The colour of a label's text or a group box's caption.
void SetTextColour(QWidget* widget, const QColor& colour);

inline void SetText(QLabel* w, const QString& text) {
  w->setText(text);
}
inline void SetText(QAbstractButton* w, const QString& text) {
  w->setText(text);
}
inline void SetText(QGroupBox* w, const QString& text) {
  w->setTitle(text);
}
inline void SetText(QLineEdit* w, const QString& text) {
  w->setText(text);
}
inline void SetText(QComboBox* w, const QString& text) {
  w->setEditText(text);
}
inline void SetText(QPlainTextEdit* w, const QString& text) {
  w->setPlainText(text);
}
inline void SetText(QWidget*, const QString&) {}

// Creates a control: Make<QLabel>(parent, "Label1", "Класс бетона", {224, 16, 103, 20}).
template <typename Control>
Control* Make(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  SetText(control, text);
  control->setGeometry(geometry);
  return control;
}

// Widens a caption (a label, a radio button) to show all of its text; it never shrinks below its
// designed width. The installed face runs a little wider than the one the windows were designed
// in, and a caption sizes itself to its text.
void WidenToFitText(QWidget* caption);

// Widens a drop-down list to the right, where its classic metrics are not enough, so that its
// text field shows every item and its current text whole; it never shrinks below its designed
// width.
void WidenToFitItems(QComboBox* list);

// A scroll box that never takes the keyboard focus itself, and scrolls whichever of its controls
// gets the focus (by the Tab key, a click or an arrow key) into view, so that the user always
// sees the control the keyboard acts on.
void ScrollFocusIntoView(QScrollArea* box);

// The keyboard (Tab key) order of a page, first to last.
void SetKeyboardOrder(std::initializer_list<QWidget*> order);

// The current text of a field or list, as the calculations take it (UTF-8).
inline std::string TextOf(const QLineEdit* edit) {
  return edit->text().toStdString();
}
inline std::string TextOf(const QComboBox* list) {
  return list->currentText().toStdString();
}

}  // namespace common
