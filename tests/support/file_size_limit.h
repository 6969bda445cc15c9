// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk for a test on Linux: past this process's file-size limit a write fails half-way
// (or the process ends by SIGXFSZ, unless it ignores the signal as the programs do).
#pragma once

#include <sys/resource.h>

namespace ui_test {

inline void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace ui_test
