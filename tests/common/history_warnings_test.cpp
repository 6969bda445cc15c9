/*
 * Checks that ReadingWarnings names each text that does not read cleanly as a number, with the
 * value it gave, and that WithWarnings puts the warnings before the empty lines closing a history
 * entry.
 */
#include "common/history_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(ReadingWarnings, NamesEachTextThatDoesNotReadCleanlyInOrder) {
  // Four hundred nines and a comma is far past the range of a double. Like the empty and blank
  // texts, it must give no warning.
  const std::string beyondDoubles = std::string(400, '9') + ",";
  EXPECT_EQ(common::ReadingWarnings({"12,5", "100", "", "  ", "1.5 ", "0,57", beyondDoubles}),
            (Lines{"Внимание: «12,5» прочитано как 12", "Внимание: «1.5 » прочитано как 15",
                   "Внимание: «0,57» прочитано как 0"}));
  EXPECT_EQ(common::ReadingWarnings({"12", "0.57", "-3e2", ""}), Lines{});
}

// The cases cover one, two and no trailing empty lines, and an entry that already ends in a
// warning of its own.
TEST(WithWarnings, PutsTheWarningsBeforeTheLinesThatCloseTheEntry) {
  const Lines warnings{"Внимание: a", "Внимание: b"};
  const struct {
    const char* name;
    Lines lines;
    Lines expected;
  } cases[] = {
      {"one empty line", {"x", "y", ""}, {"x", "y", "Внимание: a", "Внимание: b", ""}},
      {"two empty lines", {"x", "", ""}, {"x", "Внимание: a", "Внимание: b", "", ""}},
      {"no empty line", {"x", "y"}, {"x", "y", "Внимание: a", "Внимание: b"}},
      {"after a warning of its own",
       {"x", "Внимание: c", ""},
       {"x", "Внимание: c", "Внимание: a", "Внимание: b", ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::WithWarnings(c.lines, warnings), c.expected) << c.name;
  EXPECT_EQ(common::WithWarnings({"x", ""}, {}), (Lines{"x", ""}));
}

}  // namespace
