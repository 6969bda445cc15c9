// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/error_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <stdexcept>

#include "common/sheet/calculation_trace.h"

namespace common {
namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; it stays empty until tests set it.
ErrorBoxHook& HookForTests() {
  static ErrorBoxHook hook;
  return hook;
}

}  // namespace

QString ErrorBoxText(std::string_view message) {
  return QString::fromStdString(ErrorMessageText(message));
}

// For "/opt/x/SLANTCALC.bin.exe" the name is cut at the first full stop to "SLANTCALC", then
// lowered after its first letter to "Slantcalc".
QString ApplicationTitle(const QString& executablePath) {
  QString name = QFileInfo(executablePath).fileName();
  name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name;
}

namespace {

void Show(QMessageBox::Icon icon, const QString& text) {
  const QString title = QCoreApplication::applicationName();
  // With a hook set, no box appears; the hook gets the title and the text instead.
  if (HookForTests()) {
    HookForTests()(title, text);
    return;
  }
  // Parented to whichever window is active, and application-modal, so no window takes input until
  // OK is pressed.
  QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void ShowError(const std::exception& error) {
  Show(QMessageBox::Critical, ErrorBoxText(error.what()));
}

void ShowMessage(const QString& text) {
  Show(QMessageBox::Information, text);
}

void SetErrorBoxHookForTests(ErrorBoxHook hook) {
  HookForTests() = std::move(hook);
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error);
  } catch (...) {
    // Anything thrown that is not a std::exception still reaches the box, with a generic message.
    ShowError(std::runtime_error("Unexpected error"));
  }
}

}  // namespace common
