// SPDX-License-Identifier: GPL-3.0-or-later
// The mirrored text of a history log stays the document's own through every kind of change: a
// fixed pseudo-random run of appends, typing, pasting, deleting, undo and redo, clearing and
// loading, checked after each step.
#include "common/ui/history/raw_text_mirror.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/ui/history/history_log.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::HistoryLog;

class RawTextMirrorTest : public ui_test::UiTest {};

TEST_F(RawTextMirrorTest, FollowsTheDocumentThroughEveryKindOfChange) {
  for (const HistoryLog::Start start :
       {HistoryLog::Start::Empty, HistoryLog::Start::OneEmptyLine}) {
    HistoryLog log(nullptr, start);
    const common::RawTextMirror mirror(log.document());
    std::mt19937 generator(start == HistoryLog::Start::Empty ? 1 : 2);
    const auto pick = [&](int below) { return static_cast<int>(generator() % below); };
    // A cursor at a random place of the text, with a random selection.
    const auto somewhere = [&] {
      QTextCursor cursor(log.document());
      const int end = log.document()->characterCount() - 1;
      cursor.setPosition(pick(end + 1));
      cursor.setPosition(pick(end + 1), QTextCursor::KeepAnchor);
      return cursor;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"append", [&] { log.AppendLine("Q = 12\u00A0423,5 кг"); }},
        {"append an empty line", [&] { log.AppendEmptyLine(); }},
        {"type", [&] { somewhere().insertText(QStringLiteral("ab\nв\u2029")); }},
        {"delete", [&] { somewhere().removeSelectedText(); }},
        {"break a line", [&] { somewhere().insertBlock(); }},
        {"paste",
         [&] {
           QApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
           log.setTextCursor(somewhere());
           log.PasteClipboard();
         }},
        {"undo", [&] { log.undo(); }},
        {"redo", [&] { log.redo(); }},
        {"clear", [&] { log.Clear(); }},
        {"load",
         [&] {
           ui_test::WriteBytes(PathOf("in.txt"), "one\r\ntwo\rthree\n\xA0");
           log.LoadFromFile(PathOf("in.txt"));
         }},
    };
    for (int i = 0; i < 3000; ++i) {
      // Appends and small edits mostly, as in use; clearing and loading now and then.
      const auto& [name, step] = steps[pick(i % 50 == 49 ? steps.size() : steps.size() - 2)];
      step();
      ASSERT_EQ(mirror.RawText(), log.document()->toRawText()) << "step " << i << ": " << name;
    }
  }
}

}  // namespace
