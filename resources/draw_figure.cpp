// SPDX-License-Identifier: GPL-3.0-or-later
// Redraws the reference figure of slantcalc and the icons of both programs:
//   draw_figure <output folder>
// writes reference_figure.jpg into the folder, and each program's icon at every size of the
// desktop's icon theme, laid out as the theme is: icons/<size>x<size>/apps/<program>.png and
// icons/scalable/apps/<program>.svg.

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>
#include <QTextStream>

#include "resources/drawing_kit.h"
#include "resources/jpeg_writer.h"
#include "resources/program_icons.h"
#include "resources/reference_sheet.h"

namespace resources {

namespace {

constexpr int kJpegQuality = 95;

QTextStream& Err() {
  static QTextStream stream(stderr);
  return stream;
}

// Writes all or nothing: a failed write leaves any earlier file of that name as it was.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    Err() << "draw_figure: cannot write " << path << ": " << file.errorString() << Qt::endl;
    return false;
  }
  return true;
}

QByteArray EncodePng(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// The icon's design itself, on its grid of 32 units, for the desktops that draw icons at any size.
QByteArray EncodeSvg(IconPainter paint, const QString& title) {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(kIconGrid, kIconGrid));
  generator.setViewBox(QRect(0, 0, kIconGrid, kIconGrid));
  generator.setTitle(title);
  QPainter painter(&generator);
  paint(painter, 1.0);
  painter.end();
  return svg;
}

struct ProgramIcon {
  const char* program;
  IconPainter paint;
};
constexpr ProgramIcon kProgramIcons[] = {{"slantcalc", PaintSlantcalcIcon},
                                         {"rebarcalc", PaintRebarcalcIcon}};

// Every size of both icons into <folder>/icons/<size>/apps/, folders made as needed.
bool WriteIcons(const QDir& folder) {
  for (const ProgramIcon& icon : kProgramIcons) {
    const QString name = QString::fromLatin1(icon.program);
    for (int size : kIconSizes) {
      const QString apps = QStringLiteral("icons/%1x%1/apps").arg(size);
      const QByteArray png = EncodePng(DrawIcon(icon.paint, size));
      if (png.isEmpty()) {
        Err() << "draw_figure: the PNG writer failed" << Qt::endl;
        return false;
      }
      if (!folder.mkpath(apps) || !WriteFile(folder.filePath(apps + "/" + name + ".png"), png)) {
        return false;
      }
    }
    const QString apps = QStringLiteral("icons/scalable/apps");
    if (!folder.mkpath(apps) ||
        !WriteFile(folder.filePath(apps + "/" + name + ".svg"), EncodeSvg(icon.paint, name))) {
      return false;
    }
  }
  return true;
}

int Run(const QStringList& args) {
  if (args.size() != 2) {
    Err() << "usage: draw_figure <output folder>" << Qt::endl;
    return 2;
  }
  const QDir folder(args[1]);
  if (!folder.exists()) {
    Err() << "draw_figure: no such folder: " << args[1] << Qt::endl;
    return 1;
  }
  if (!QFontDatabase::families().contains(kSheetFontFamily)) {
    Err() << "draw_figure: the font " << kSheetFontFamily
          << " is not installed (Debian package fonts-liberation)" << Qt::endl;
    return 1;
  }
  const QByteArray figure = EncodeJpeg(DrawReferenceSheet(), kJpegQuality);
  const bool written =
      WriteFile(folder.filePath("reference_figure.jpg"), figure) && WriteIcons(folder);
  return written ? 0 : 1;
}

}  // namespace

}  // namespace resources

int main(int argc, char** argv) {
  // A drawing tool with no window: run on the offscreen platform unless told otherwise.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return resources::Run(app.arguments());
}
