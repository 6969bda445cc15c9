// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace resources {

inline constexpr int kSheetWidth = 800;
inline constexpr int kSheetHeight = 600;

// The reference sheet of the local bearing tab: eight plan sketches of how the design area Fр is
// laid around a loaded area Fсм, with the sheet's caption. White, black line work, RGB888.
QImage DrawReferenceSheet();

}  // namespace resources
