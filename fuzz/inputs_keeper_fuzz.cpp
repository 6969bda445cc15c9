// SPDX-License-Identifier: GPL-3.0-or-later
// The kept inputs file on arbitrary bytes, read at a start into a window with every kind of
// control the windows keep: fields (one with a length limit), a list of classes with nothing
// picked, one with an item picked, an editable list, and two groups of modes. For every file:
//   - each control is as the window made it, or holds what the file's last line for its name says
//     as far as the control can hold it: a field its text (cut at its limit), a list one of its own
//     items or nothing, an editable list its text; one mode of each group is checked;
//   - a control the file names under another kind's prefix, or does not name, is left as it was;
//   - the inputs then written and read into a new window give the same inputs again.
#include <QButtonGroup>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/ui/keeping/inputs_keeper.h"
#include "fuzz/offscreen_application.h"

namespace {

QTemporaryDir* g_folder;
const QStringList kClasses = {"15", "20", "25", "30"};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "kept inputs: %s\n", what);
  std::abort();
}

void Expect(bool condition, const char* what) {
  if (!condition) Fail(what);
}

struct Window {
  QWidget widget;
  QLineEdit* edit1 = Add<QLineEdit>("Edit1");
  QLineEdit* edit2 = Add<QLineEdit>("Edit2");  // limited
  QLineEdit* result = Add<QLineEdit>("Result1");
  QComboBox* unpicked = Add<QComboBox>("ComboBox1");
  QComboBox* picked = Add<QComboBox>("ComboBox2");
  QComboBox* editable = Add<QComboBox>("ComboBox3");
  QRadioButton* modes[4] = {Add<QRadioButton>("RadioButton1"), Add<QRadioButton>("RadioButton2"),
                            Add<QRadioButton>("RadioButton3"), Add<QRadioButton>("RadioButton4")};

  Window() {
    edit1->setText("12");
    edit2->setMaxLength(8);
    result->setText("result");
    unpicked->addItems(kClasses);
    unpicked->setCurrentIndex(-1);
    picked->addItems(kClasses);
    picked->setCurrentIndex(1);
    editable->setEditable(true);
    editable->addItems(kClasses);
    editable->setEditText("7");
    for (int group = 0; group < 2; ++group) {
      auto* buttons = new QButtonGroup(&widget);
      buttons->addButton(modes[2 * group]);
      buttons->addButton(modes[2 * group + 1]);
      modes[2 * group]->setChecked(true);
    }
  }

  template <typename Control>
  Control* Add(const char* name) {
    auto* control = new Control(&widget);
    control->setObjectName(QString::fromLatin1(name));
    return control;
  }
};

// What the file says for each name: the last line that names it wins.
QHash<QString, QString> Kept(const QByteArray& bytes) {
  QHash<QString, QString> kept;
  for (const QByteArray& line : bytes.split('\n')) {
    const qsizetype equals = line.indexOf('=');
    if (equals > 0)
      kept.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
  }
  return kept;
}

void CheckList(const QComboBox& list, const QHash<QString, QString>& kept, int designed) {
  const auto value = kept.constFind(list.objectName());
  int expected = designed;
  if (value != kept.cend()) {
    if (value->isEmpty()) expected = -1;
    if (kClasses.contains(*value)) expected = static_cast<int>(kClasses.indexOf(*value));
  }
  Expect(list.currentIndex() == expected, "a list holds other than its item or nothing");
  Expect(list.count() == kClasses.size(), "a list's items changed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_folder = fuzz_support::StartOffscreenApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(g_folder->filePath(common::InputsKeeper::FileName()));
    Expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
    Expect(file.write(bytes) == bytes.size(), "cannot write the input");
  }
  Window window;
  {
    // Read at a start; never written back here.
    const common::InputsKeeper keeper(&window.widget, g_folder->path(), true, [] { return false; });
  }
  const QHash<QString, QString> kept = Kept(bytes);

  const auto field = [&](const QLineEdit* edit, const QString& designed, int limit) {
    const QString text = kept.value(edit->objectName(), designed).left(limit);
    Expect(edit->text() == text, "a field holds other than its kept text");
  };
  field(window.edit1, "12", 32767);
  field(window.edit2, "", 8);
  Expect(window.result->text() == "result", "a result box changed");
  CheckList(*window.unpicked, kept, -1);
  CheckList(*window.picked, kept, 1);
  Expect(window.editable->currentText() == kept.value("ComboBox3", "7"),
         "an editable list holds other than its kept text");
  for (int group = 0; group < 2; ++group) {
    QRadioButton* first = window.modes[2 * group];
    QRadioButton* second = window.modes[2 * group + 1];
    Expect(first->isChecked() != second->isChecked(), "a group of modes without one checked");
    Expect(second->isChecked() == (kept.value(second->objectName()) == "1"),
           "a mode checked other than the file says");
  }

  const QByteArray inputs = common::InputsKeeper::InputsOf(window.widget);
  Window again;
  common::InputsKeeper::Restore(again.widget, inputs);
  Expect(common::InputsKeeper::InputsOf(again.widget) == inputs,
         "written and read again, the inputs differ");
  return 0;
}
