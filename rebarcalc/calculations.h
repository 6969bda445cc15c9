// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculation of the rebar calculator: input texts in, one history line out.
#pragma once

#include "common/bars/catalogue.h"
#include "rebarcalc/cover_spacing.h"
#include "rebarcalc/running_metres.h"
#include "rebarcalc/section_area.h"
#include "rebarcalc/segment.h"
#include "rebarcalc/single_count.h"
