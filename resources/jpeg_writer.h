// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace resources {

// Encodes an RGB picture as a baseline JFIF JPEG, 8 bits per sample, three components (YCbCr),
// at the given quality (0 to 100), with a density of 96 dots per inch.
QByteArray EncodeJpeg(const QImage& picture, int quality);

}  // namespace resources
