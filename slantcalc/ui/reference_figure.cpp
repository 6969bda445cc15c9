// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/reference_figure.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// The resources live in this static library; a program that links it keeps them only if
// something calls their initialiser. The call must be made from the global namespace.
static void RegisterEmbeddedPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(slantcalc);
    return true;
  }();
  (void)registered;
}

namespace slantcalc {

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends the process. Here
// it jumps back to the decoder instead. Warnings (corrupt or missing data, which libjpeg would
// paper over with grey) are treated as errors too: a half-drawn figure is not shown.
struct JumpingErrors {
  jpeg_error_mgr manager;
  std::jmp_buf on_error;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JumpingErrors*>(cinfo->err)->on_error, 1);
}

void JumpOnWarning(j_common_ptr cinfo, int level) {
  if (level < 0) JumpOnError(cinfo);  // level -1 is a warning; higher levels are trace output
}

// Everything libjpeg may jump out of happens here. Its locals are all trivial, and `image`
// belongs to the caller, so a jump leaves nothing undestroyed; the caller discards `image` then.
bool DecodeInto(jpeg_decompress_struct& cinfo, JumpingErrors& errors, const QByteArray& jpeg,
                QImage& image) {
  if (setjmp(errors.on_error) != 0) return false;
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB888);
  if (image.isNull() || cinfo.output_components != 3) return false;
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& jpeg) {
  jpeg_decompress_struct cinfo{};
  JumpingErrors errors{};
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOnError;
  errors.manager.emit_message = JumpOnWarning;
  jpeg_create_decompress(&cinfo);
  QImage image;
  const bool decoded = DecodeInto(cinfo, errors, jpeg, image);
  jpeg_destroy_decompress(&cinfo);  // also after a jump: it releases whatever was allocated
  return decoded ? image : QImage();
}

QImage ReferenceFigure() {
  RegisterEmbeddedPictures();
  QFile file(":/reference_figure.jpg");
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return DecodeJpeg(file.readAll());
}

}  // namespace slantcalc
