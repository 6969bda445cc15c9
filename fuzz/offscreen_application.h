// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets of the window layer's readers share: an offscreen application that lives
// for the whole run, as in a program, and a temporary folder for the files they read.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz_support {

inline QTemporaryDir* StartOffscreenApplication(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  auto* folder = new QTemporaryDir;
  if (!folder->isValid()) {
    std::fputs("no temporary folder\n", stderr);
    std::abort();
  }
  return folder;
}

}  // namespace fuzz_support
