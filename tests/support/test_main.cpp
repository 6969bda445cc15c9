// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: GoogleTest's own, except for a run in which a test skipped and
// none failed. It ends with kSkipped, which CTest shows as a skipped test (SKIP_RETURN_CODE)
// instead of a passed one. A failure, a crash or a leak report keeps its own exit code, so a skip
// never hides one.
#include <gtest/gtest.h>

namespace {

constexpr int kSkipped = 77;  // tests/CMakeLists.txt gives CTest the same code

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (result == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0) return kSkipped;
  return result;
}
