// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/history/history_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Builds the field as the reading code sees it: the text, the value ScanNumber got from it, and
// whether it read cleanly.
common::FieldText Read(std::string_view text) {
  const common::NumberReading reading = common::ScanNumber(text);
  return {text, reading.value, reading.clean};
}

// Only texts that read uncleanly are named, in input order and with the value read. The empty
// text, the blank text and «1e5120», whose exponent is out of range, give no warning.
TEST(ReadingWarnings, NamesEachTextThatDoesNotReadCleanlyInOrder) {
  EXPECT_EQ(common::ReadingWarnings({Read("12,5"), Read("100"), Read(""), Read("  "), Read("1.5 "),
                                     Read("0,57"), Read("1e5120")}),
            (Lines{"Внимание: «12,5» прочитано как 12", "Внимание: «1.5 » прочитано как 15",
                   "Внимание: «0,57» прочитано как 0"}));
  EXPECT_EQ(common::ReadingWarnings({Read("12"), Read("0.57"), Read("-3e2"), Read("")}), Lines{});
}

// Warnings go just before the trailing empty lines that close an entry, after any warning already
// there. With no trailing empty line they are appended at the end, and an empty list of warnings
// leaves the lines as they were.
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
