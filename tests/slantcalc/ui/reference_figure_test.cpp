// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/reference_figure.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The figure exactly as built into the program. ReferenceFigure() registers the built-in files.
QByteArray EmbeddedJpeg() {
  slantcalc::ReferenceFigure();
  QFile file(":/reference_figure.jpg");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

struct Segment {
  std::uint8_t marker;
  QByteArray payload;  // without the two length bytes
};

// The marker segments from after SOI up to and including the start of scan.
std::vector<Segment> HeaderSegments(const QByteArray& jpeg) {
  std::vector<Segment> segments;
  qsizetype at = 2;
  while (at + 4 <= jpeg.size() && static_cast<std::uint8_t>(jpeg[at]) == 0xFF) {
    const auto marker = static_cast<std::uint8_t>(jpeg[at + 1]);
    const int length =
        (static_cast<std::uint8_t>(jpeg[at + 2]) << 8) | static_cast<std::uint8_t>(jpeg[at + 3]);
    segments.push_back({marker, jpeg.mid(at + 4, length - 2)});
    if (marker == 0xDA) break;
    at += 2 + length;
  }
  return segments;
}

int Word(const QByteArray& bytes, qsizetype at) {
  return (static_cast<std::uint8_t>(bytes[at]) << 8) | static_cast<std::uint8_t>(bytes[at + 1]);
}

TEST(ReferenceFigureTest, EmbeddedFigureIsBaselineJfifWithThreeComponents) {
  const QByteArray jpeg = EmbeddedJpeg();
  ASSERT_GT(jpeg.size(), 4);
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "no SOI";
  EXPECT_TRUE(jpeg.endsWith("\xFF\xD9")) << "no EOI";

  const std::vector<Segment> segments = HeaderSegments(jpeg);
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().marker, 0xE0) << "APP0 must follow SOI";
  EXPECT_TRUE(segments.front().payload.startsWith(QByteArray("JFIF\0", 5)));
  ASSERT_EQ(segments.back().marker, 0xDA) << "no start of scan";

  std::optional<Segment> frame;
  for (const Segment& s : segments) {
    // SOF0 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC), which share the range.
    const bool is_frame = s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 &&
                          s.marker != 0xC8 && s.marker != 0xCC;
    if (!is_frame) continue;
    EXPECT_EQ(s.marker, 0xC0) << "a frame other than baseline: " << std::hex << int{s.marker};
    frame = s;
  }
  ASSERT_TRUE(frame.has_value()) << "no SOF0";
  ASSERT_GE(frame->payload.size(), 6);
  EXPECT_EQ(static_cast<std::uint8_t>(frame->payload[0]), 8) << "bits per sample";
  EXPECT_EQ(Word(frame->payload, 1), 600) << "height";
  EXPECT_EQ(Word(frame->payload, 3), 800) << "width";
  EXPECT_EQ(static_cast<std::uint8_t>(frame->payload[5]), 3) << "components";
}

TEST(ReferenceFigureTest, EmbeddedFigureDecodesToABlackAndWhiteDrawing) {
  const QImage figure = slantcalc::ReferenceFigure();
  ASSERT_FALSE(figure.isNull());
  EXPECT_EQ(figure.size(), QSize(800, 600));
  EXPECT_EQ(figure.format(), QImage::Format_RGB888);

  // White paper with black line work and no colour: a decoder that swapped or dropped channels,
  // or left rows undecoded, would break one of these.
  int dark = 0;
  int coloured = 0;
  for (int y = 0; y < figure.height(); ++y) {
    for (int x = 0; x < figure.width(); ++x) {
      const QColor c = figure.pixelColor(x, y);
      if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
          12) {
        ++coloured;
      }
      if (c.red() < 96) ++dark;
    }
  }
  EXPECT_EQ(coloured, 0);
  EXPECT_GT(dark, 800 * 600 / 100) << "hardly any line work";
  EXPECT_LT(dark, 800 * 600 / 4) << "not a drawing on white";
  for (const QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599)}) {
    EXPECT_GT(figure.pixelColor(corner).lightness(), 240) << corner.x() << "," << corner.y();
  }
  // The caption runs along the bottom strip, under the sketches.
  int caption_dark = 0;
  for (int y = 560; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) caption_dark += figure.pixelColor(x, y).red() < 96 ? 1 : 0;
  }
  EXPECT_GT(caption_dark, 300);
}

TEST(ReferenceFigureTest, BrokenJpegGivesNullImage) {
  const QByteArray good = EmbeddedJpeg();
  ASSERT_FALSE(slantcalc::DecodeJpeg(good).isNull());

  QByteArray zero_width = good;
  for (const Segment& s : HeaderSegments(good)) {
    if (s.marker != 0xC0) continue;
    const qsizetype at = good.indexOf(s.payload);
    zero_width[at + 3] = 0;
    zero_width[at + 4] = 0;
  }
  const struct {
    const char* name;
    QByteArray data;
  } cases[] = {
      {"empty", QByteArray()},
      {"text", QByteArray("not a picture at all")},
      {"start marker only", QByteArray("\xFF\xD8", 2)},
      {"a PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"cut inside the header", good.left(120)},
      {"cut halfway through the scan", good.left(good.size() / 2)},
      {"cut just before the end", good.left(good.size() - 64)},
      {"zero width in the frame header", zero_width},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(slantcalc::DecodeJpeg(c.data).isNull()) << "case " << c.name;
  }
}

TEST(ReferenceFigureTest, ProgramIconsAre32By32) {
  char name[] = "reference_figure_test";
  char* argv[] = {name, nullptr};
  int argc = 1;
  QGuiApplication app(argc, argv);
  slantcalc::ReferenceFigure();  // registers the pictures built into the program
  const QIcon icon(":/slantcalc.png");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
  EXPECT_EQ(QImage(":/slantcalc.png").size(), QSize(32, 32));
  // rebarcalc builds its icon in from the same folder.
  EXPECT_EQ(QImage(RESOURCES_DIR "/icons/32x32/apps/rebarcalc.png").size(), QSize(32, 32));
}

// The icons the package installs into the desktop's icon theme: each at its own size, a drawing
// on a transparent ground (corners clear, the middle painted), so no size is missing, mixed up
// or blank.
TEST(ReferenceFigureTest, ThemeIconsAtEverySize) {
  for (const char* program : {"slantcalc", "rebarcalc"}) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      const QString path =
          QStringLiteral(RESOURCES_DIR "/icons/%1x%1/apps/%2.png").arg(size).arg(program);
      const QImage icon(path);
      ASSERT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
      EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << path.toStdString();
      EXPECT_EQ(icon.pixelColor(size - 1, 0).alpha(), 0) << path.toStdString();
      int painted = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) painted += icon.pixelColor(x, y).alpha() == 255 ? 1 : 0;
      }
      // Both drawings cover over a quarter of their square in solid paint, even at 16 pixels.
      EXPECT_GT(painted, size * size / 4) << path.toStdString();
    }
  }
}

}  // namespace
