// SPDX-License-Identifier: GPL-3.0-or-later
// The one error box of a program, the application title, and the guard that brings every
// failure of a click handler into that box.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <string_view>

class QAbstractButton;

namespace common {

// The message as the box shows it: a full stop is added when the last character has a higher
// code than the full stop (a letter or a digit), and nothing after ".", " ", "\"", "," or ")".
QString ErrorBoxText(std::string_view message);

// The program file's name without folder and without everything from its first full stop on,
// the first letter kept and the others in lower case.
QString ApplicationTitle(const QString& executablePath);

// Shows the modal error box (stop icon, one OK button, titled with the application title).
void ShowError(const std::exception& error);

// Shows a modal message that tells of something done or to be done, not of a failure
// (information icon, one OK button, the same title), as it stands.
void ShowMessage(const QString& text);

// Lets tests see the box (and the messages) instead of showing it: the hook gets the title and the
// text.
using ErrorBoxHook = std::function<void(const QString& title, const QString& text)>;
void SetErrorBoxHookForTests(ErrorBoxHook hook);

// Connects a button's click to a handler of `receiver`. Whatever the handler throws ends the
// click in the error box; the window keeps all its state.
template <typename Receiver>
void OnClick(QAbstractButton* button, Receiver* receiver, void (Receiver::*handler)());

void RunGuarded(const std::function<void()>& handler);

}  // namespace common

#include <QAbstractButton>

template <typename Receiver>
void common::OnClick(QAbstractButton* button, Receiver* receiver, void (Receiver::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, receiver,
                   [receiver, handler] { RunGuarded([&] { (receiver->*handler)(); }); });
}
