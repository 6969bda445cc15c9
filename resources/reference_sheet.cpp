// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/reference_sheet.h"

#include <QPainter>
#include <array>

#include "resources/drawing_kit.h"

namespace resources {

namespace {

// Each sketch is drawn in its own cell of the sheet, in cell coordinates.
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 270;
constexpr qreal kLetterBaseline = 258;
constexpr qreal kCaptionBaseline = 580;

QRectF Box(qreal x1, qreal y1, qreal x2, qreal y2) {
  return {QPointF(x1, y1), QPointF(x2, y2)};
}

const Symbol kT{"t", ""};
const Symbol kB{"b", ""};
const Symbol kHalfB{"b/2", ""};
const Symbol kBcm{"b", "см"};
const Symbol kA{"a", ""};
const Symbol kC1{"c", "1"};
const Symbol kFp{"F", "р"};

// а) The load across the whole thickness in the middle of a wall: the design area reaches c1 ≤ t
// to either side.
void MiddleOfWall(Drafter& d) {
  d.Hatch(Box(62, 110, 154, 142));
  d.LoadedArea(Box(94, 110, 122, 142));
  d.Edges(QPolygonF({QPointF(28, 110), QPointF(188, 110)}));
  d.Edges(QPolygonF({QPointF(28, 142), QPointF(188, 142)}));
  d.BreakLine(QPointF(28, 110), QPointF(28, 142));
  d.BreakLine(QPointF(188, 110), QPointF(188, 142));
  d.DimensionH({62, 94, 122, 154}, 88, 110, {kC1, kBcm, kC1});
  d.DimensionV({110, 142}, 16, 28, {kT});
  d.Label(QPointF(78, 126), kFp);
  d.Callout(QPointF(112, 139), QPointF(124, 178), 1);
  d.Callout(QPointF(144, 139), QPointF(152, 178), 2);
  d.Callout(QPointF(42, 134), QPointF(56, 178), 3);
  d.Caption(QPointF(100, 226), "", kC1, " ≤ t", SheetFont(14, true));
}

// б) The load at the free end of a wall: the design area reaches c1 ≤ t inwards only.
void EndOfWall(Drafter& d) {
  d.Hatch(Box(50, 110, 110, 142));
  d.LoadedArea(Box(50, 110, 78, 142));
  d.Edges(QPolygonF({QPointF(188, 110), QPointF(50, 110), QPointF(50, 142), QPointF(188, 142)}));
  d.BreakLine(QPointF(188, 110), QPointF(188, 142));
  d.DimensionH({50, 78, 110}, 88, 110, {kBcm, kC1});
  d.DimensionV({110, 142}, 34, 50, {kT});
  d.Label(QPointF(96, 126), kFp);
  d.Callout(QPointF(66, 139), QPointF(78, 178), 1);
  d.Callout(QPointF(104, 139), QPointF(112, 178), 2);
  d.Callout(QPointF(150, 134), QPointF(160, 178), 3);
  d.Caption(QPointF(100, 226), "", kC1, " ≤ t", SheetFont(14, true));
}

// The wall of в) and г): a wall of thickness t from x1 to x2 with two ribs standing off its lower
// face, broken off at the bottom.
void RibbedWall(Drafter& d, qreal x1, qreal x2, qreal rib1, qreal rib2) {
  constexpr qreal kTop = 90, kBottom = 122, kRibEnd = 172, kRib = 12;
  d.Edges(QPolygonF({QPointF(x1, kTop), QPointF(x2, kTop)}));
  d.Edges(QPolygonF({QPointF(x1, kBottom), QPointF(rib1, kBottom), QPointF(rib1, kRibEnd)}));
  d.Edges(QPolygonF({QPointF(rib1 + kRib, kRibEnd), QPointF(rib1 + kRib, kBottom),
                     QPointF(rib2, kBottom), QPointF(rib2, kRibEnd)}));
  d.Edges(QPolygonF(
      {QPointF(rib2 + kRib, kRibEnd), QPointF(rib2 + kRib, kBottom), QPointF(x2, kBottom)}));
  d.BreakLine(QPointF(x1, kTop), QPointF(x1, kBottom));
  d.BreakLine(QPointF(x2, kTop), QPointF(x2, kBottom));
  d.BreakLine(QPointF(rib1, kRibEnd), QPointF(rib1 + kRib, kRibEnd));
  d.BreakLine(QPointF(rib2, kRibEnd), QPointF(rib2 + kRib, kRibEnd));
}

// в) Ribs closer than 2t: the design area takes the whole panel between them.
void RibsCloserThanTwoT(Drafter& d) {
  d.Hatch(Box(72, 90, 128, 122));
  d.LoadedArea(Box(86, 90, 114, 122));
  RibbedWall(d, 14, 170, 60, 128);
  d.DimensionH({86, 114}, 70, 90, {kBcm});
  d.DimensionH({72, 128}, 46, 90, {kB});
  d.DimensionV({90, 122}, 182, 170, {kT});
  d.Callout(QPointF(100, 119), QPointF(112, 150), 1);
  d.Callout(QPointF(78, 119), QPointF(88, 192), 2);
  d.Callout(QPointF(134, 160), QPointF(152, 192), 3);
  d.Caption(QPointF(100, 226), "b < 2t", SheetFont(14, true));
}

// г) Ribs farther apart than 2t: the design area reaches c1 ≤ t to either side, short of the ribs.
void RibsFartherThanTwoT(Drafter& d) {
  d.Hatch(Box(62, 90, 138, 122));
  d.LoadedArea(Box(86, 90, 114, 122));
  RibbedWall(d, 22, 186, 34, 154);
  d.DimensionH({62, 86, 114, 138}, 70, 90, {kC1, kBcm, kC1});
  d.DimensionH({46, 154}, 46, 90, {kB});
  d.DimensionV({90, 122}, 12, 22, {kT});
  d.Callout(QPointF(100, 119), QPointF(112, 150), 1);
  d.Callout(QPointF(68, 119), QPointF(78, 192), 2);
  d.Callout(QPointF(160, 160), QPointF(176, 192), 3);
  d.Caption(QPointF(100, 226), "b > 2t,  ", kC1, " ≤ t", SheetFont(14, true));
}

// д) The load near a corner at a from both faces: the design area is symmetric about it and so
// reaches a beyond it on the inner sides as well.
void AtCorner(Drafter& d) {
  d.Hatch(Box(56, 60, 120, 124));
  d.LoadedArea(Box(74, 78, 102, 106));
  d.Edges(QPolygonF({QPointF(188, 60), QPointF(56, 60), QPointF(56, 212)}));
  d.BreakLine(QPointF(188, 60), QPointF(188, 212));
  d.BreakLine(QPointF(56, 212), QPointF(188, 212));
  d.DimensionH({56, 74, 102, 120}, 38, 60, {kA, kBcm, kA});
  d.DimensionV({60, 78, 106, 124}, 36, 56, {kA, kBcm, kA});
  d.Label(QPointF(66, 116), kFp);
  d.Callout(QPointF(99, 82), QPointF(142, 86), 1);
  d.Callout(QPointF(114, 119), QPointF(146, 150), 2);
  d.Callout(QPointF(90, 180), QPointF(120, 192), 3);
}

// е) The load inside a member, far from its faces: the design area reaches c1 all round.
void InsideMember(Drafter& d) {
  d.Outline(Box(22, 40, 178, 212));
  d.Hatch(Box(58, 82, 142, 166));
  d.LoadedArea(Box(86, 110, 114, 138));
  d.DimensionH({22, 178}, 20, 40, {kB});
  d.DimensionH({58, 86, 114, 142}, 66, 82, {kC1, kBcm, kC1});
  d.Label(QPointF(72, 152), kFp);
  d.Callout(QPointF(110, 135), QPointF(132, 190), 1);
  d.Callout(QPointF(136, 160), QPointF(152, 180), 2);
  d.Callout(QPointF(40, 196), QPointF(58, 194), 3);
}

// ж) The load on a narrower member where it joins a wall: the design area keeps to the narrower
// member's width b, b/2 either side of its axis, and is symmetric about the load lengthwise.
void JointWithNarrowerMember(Drafter& d) {
  d.Hatch(Box(64, 74, 136, 154));
  d.LoadedArea(Box(86, 100, 114, 128));
  d.Edges(QPolygonF({QPointF(28, 60), QPointF(190, 60)}));
  d.Edges(QPolygonF({QPointF(28, 92), QPointF(64, 92), QPointF(64, 184)}));
  d.Edges(QPolygonF({QPointF(136, 184), QPointF(136, 92), QPointF(190, 92)}));
  d.BreakLine(QPointF(28, 60), QPointF(28, 92));
  d.BreakLine(QPointF(190, 60), QPointF(190, 92));
  d.BreakLine(QPointF(64, 184), QPointF(136, 184));
  d.DimensionH({64, 100, 136}, 210, 184, {kHalfB, kHalfB});
  d.DimensionV({60, 92}, 16, 28, {kT});
  d.Label(QPointF(77, 142), kFp);
  d.Callout(QPointF(110, 125), QPointF(154, 140), 1);
  d.Callout(QPointF(130, 150), QPointF(154, 166), 2);
  d.Callout(QPointF(160, 80), QPointF(172, 40), 3);
}

// и) A beam bearing on a wall over the length a: the loaded area is the beam's seat, the design
// area reaches c1 to either side of it.
void UnderBeam(Drafter& d) {
  d.Hatch(Box(58, 118, 142, 142));
  d.Edges(QPolygonF({QPointF(28, 96), QPointF(190, 96)}));
  d.Edges(QPolygonF({QPointF(28, 142), QPointF(190, 142)}));
  d.BreakLine(QPointF(28, 96), QPointF(28, 142));
  d.BreakLine(QPointF(190, 96), QPointF(190, 142));
  d.Edges(QPolygonF({QPointF(86, 142), QPointF(86, 206)}));
  d.Edges(QPolygonF({QPointF(114, 142), QPointF(114, 206)}));
  d.BreakLine(QPointF(86, 206), QPointF(114, 206));
  d.LoadedArea(Box(86, 118, 114, 142));
  d.DimensionH({58, 86, 114, 142}, 168, 142, {kC1, kBcm, kC1});
  d.DimensionV({96, 142}, 16, 28, {kT});
  d.DimensionV({118, 142}, 158, 142, {kA});
  d.Callout(QPointF(110, 121), QPointF(134, 74), 1);
  d.Callout(QPointF(64, 122), QPointF(48, 74), 2);
  d.Callout(QPointF(108, 196), QPointF(132, 206), 3);
}

struct Sketch {
  const char* letter;
  void (*draw)(Drafter&);
};

const std::array<Sketch, 8> kSketches = {{
    {"а)", MiddleOfWall},
    {"б)", EndOfWall},
    {"в)", RibsCloserThanTwoT},
    {"г)", RibsFartherThanTwoT},
    {"д)", AtCorner},
    {"е)", InsideMember},
    {"ж)", JointWithNarrowerMember},
    {"и)", UnderBeam},
}};

}  // namespace

QImage DrawReferenceSheet() {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB888);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  Drafter drafter(painter);
  const QFont letter_font = SheetFont(17);
  for (std::size_t i = 0; i < kSketches.size(); ++i) {
    painter.save();
    painter.translate(static_cast<qreal>(i % 4) * kCellWidth,
                      static_cast<qreal>(i / 4) * kCellHeight + 8);
    kSketches[i].draw(drafter);
    drafter.Caption(QPointF(kCellWidth / 2.0, kLetterBaseline), kSketches[i].letter, letter_font);
    painter.restore();
  }
  drafter.Caption(QPointF(kSheetWidth / 2.0, kCaptionBaseline),
                  "Схемы для определения расчетной площади ", kFp, " при расчете на местное сжатие",
                  SheetFont(18));
  painter.end();
  return sheet;
}

}  // namespace resources
