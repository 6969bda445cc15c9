// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculation of the inclined-section calculator: input texts in, history lines out.
#pragma once

#include "slantcalc/bent_up_bars.h"
#include "slantcalc/concrete_shear.h"
#include "slantcalc/local_bearing.h"
#include "slantcalc/pull_off.h"
#include "slantcalc/punching.h"
#include "slantcalc/section_mode.h"
#include "slantcalc/stirrups.h"
#include "slantcalc/strength_tables.h"
