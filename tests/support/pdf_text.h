// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF the programs wrote, read back by an independent reader: the text of each page, as
// poppler's pdftotext gives it. The poppler tools are Linux programs.
#pragma once

#ifndef _WIN32
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace ui_test {

inline QStringList PdfPages(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  EXPECT_TRUE(process.waitForFinished(120000));
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
  pages.removeLast();
  return pages;
}

}  // namespace ui_test
#endif
