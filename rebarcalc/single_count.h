// Mass of a number of bars of one diameter and one length.
#pragma once

#include <string>
#include <string_view>

#include "common/numbers.h"

namespace rebarcalc {

std::string SingleCount(std::string_view diameter, std::string_view length, std::string_view count,
                        const common::Separators& separators = common::RegionalSeparators());

}  // namespace rebarcalc
