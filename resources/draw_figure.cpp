// Redraws the reference figure of slantcalc and the icons of both programs:
//   draw_figure <output folder>
// writes reference_figure.jpg, slantcalc.png and rebarcalc.png into the folder.

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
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
  const QByteArray slantcalc_icon = EncodePng(DrawSlantcalcIcon());
  const QByteArray rebarcalc_icon = EncodePng(DrawRebarcalcIcon());
  if (slantcalc_icon.isEmpty() || rebarcalc_icon.isEmpty()) {
    Err() << "draw_figure: the PNG writer failed" << Qt::endl;
    return 1;
  }
  const bool written = WriteFile(folder.filePath("reference_figure.jpg"), figure) &&
                       WriteFile(folder.filePath("slantcalc.png"), slantcalc_icon) &&
                       WriteFile(folder.filePath("rebarcalc.png"), rebarcalc_icon);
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
