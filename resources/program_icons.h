#pragma once

#include <QImage>

namespace resources {

inline constexpr int kIconSize = 32;

// slantcalc: a beam on two supports with stirrups and an inclined crack across them.
QImage DrawSlantcalcIcon();
// rebarcalc: the cross-section of a bundle of three ribbed bars.
QImage DrawRebarcalcIcon();

}  // namespace resources
