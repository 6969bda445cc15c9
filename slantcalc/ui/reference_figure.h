// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures slantcalc carries inside itself: the reference figure of the local bearing tab and
// the program icon.
#pragma once

#include <QByteArray>
#include <QImage>

namespace slantcalc {

// Decodes JPEG data with libjpeg into an RGB888 image. Broken data (not a JPEG, cut short,
// corrupt, or in a colour space that has no RGB form) gives a null image; nothing is thrown and
// the program goes on.
QImage DecodeJpeg(const QByteArray& jpeg);

// The reference figure, 800 x 600, decoded from the copy built into the program.
QImage ReferenceFigure();

}  // namespace slantcalc
