// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <array>

namespace resources {

// The icons are designed on a grid of 32 units and drawn at each size from that design, with
// their lines put on whole pixels of the size drawn.
inline constexpr int kIconGrid = 32;
// The sizes the desktop's icon theme asks for; 32 is also built into the programs.
inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Paints an icon's design onto any device, `scale` device units to a grid unit.
using IconPainter = void (*)(QPainter& painter, qreal scale);

// slantcalc: a beam on two supports with stirrups and an inclined crack across them.
void PaintSlantcalcIcon(QPainter& painter, qreal scale);
// rebarcalc: the cross-section of a bundle of three ribbed bars.
void PaintRebarcalcIcon(QPainter& painter, qreal scale);

// The icon as a picture of size × size pixels, transparent around the drawing.
QImage DrawIcon(IconPainter paint, int size);

}  // namespace resources
