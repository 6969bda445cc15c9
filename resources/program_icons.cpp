// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/program_icons.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace resources {

namespace {

const QColor kOutline(40, 40, 40);
const QColor kConcrete(206, 206, 200);
const QColor kSteelLight(235, 238, 242);
const QColor kSteelDark(96, 104, 116);
const QColor kStirrup(30, 70, 170);
const QColor kCrack(200, 30, 30);

// Grid units to device pixels. A line grows with the size more slowly than the drawing, as on a
// larger sheet drawn with a finer pen, and is at least one pixel wide. A straight line is given
// whole pixels, its edges on pixel edges: at 16 pixels it stays one sharp row instead of two
// faint half rows.
class Grid {
 public:
  explicit Grid(qreal scale) : scale_(scale) {}

  // The width in grid units of a line drawn `width` units wide on the 32-pixel icon.
  qreal Stroke(qreal width) const { return Pixels(width) / scale_; }
  // The same in whole pixels, for a straight line.
  qreal SharpStroke(qreal width) const { return std::round(Pixels(width)) / scale_; }
  // The position nearest to `at` of a straight line whose edges lie on pixel edges.
  qreal Crisp(qreal at, qreal width) const {
    const qreal pixels = std::round(Pixels(width));
    return (std::round(at * scale_ - pixels / 2) + pixels / 2) / scale_;
  }

 private:
  qreal Pixels(qreal width) const { return std::max<qreal>(1, width * std::sqrt(scale_)); }

  qreal scale_;
};

// One bar in section: a steel disc with the bumps of its transverse ribs round the rim.
void RibbedBar(QPainter& painter, const Grid& grid, QPointF centre, qreal radius) {
  constexpr int kRibs = 8;
  constexpr int kStepsPerRib = 6;
  QPainterPath outline;
  for (int i = 0; i <= kRibs * kStepsPerRib; ++i) {
    const qreal angle = 2 * std::numbers::pi * i / (kRibs * kStepsPerRib);
    // A rounded bump of a rib's height once in every rib pitch.
    const qreal phase = 2 * std::numbers::pi * (i % kStepsPerRib) / kStepsPerRib;
    const qreal r = radius + 0.7 * (1 - std::cos(phase)) * ((i % kStepsPerRib) < 3 ? 1.0 : 0.0);
    const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    if (i == 0) {
      outline.moveTo(p);
    } else {
      outline.lineTo(p);
    }
  }
  QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
  shade.setColorAt(0, kSteelLight);
  shade.setColorAt(1, kSteelDark);
  painter.setBrush(shade);
  painter.setPen(QPen(kOutline, grid.Stroke(1.0)));
  painter.drawPath(outline);
}

}  // namespace

void PaintSlantcalcIcon(QPainter& painter, qreal scale) {
  const Grid grid(scale);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(scale, scale);
  // Supports first, so the beam sits on them.
  painter.setPen(QPen(kOutline, grid.Stroke(1.0)));
  painter.setBrush(kOutline);
  painter.drawPolygon(QPolygonF({QPointF(5, 22), QPointF(1.5, 29), QPointF(8.5, 29)}));
  painter.drawPolygon(QPolygonF({QPointF(27, 22), QPointF(23.5, 29), QPointF(30.5, 29)}));
  painter.setBrush(kConcrete);
  painter.setPen(QPen(kOutline, grid.SharpStroke(1.0)));
  const QPointF beam_top_left(grid.Crisp(0.5, 1.0), grid.Crisp(8.5, 1.0));
  painter.drawRect(QRectF(beam_top_left, QPointF(grid.Crisp(31.5, 1.0), grid.Crisp(21.5, 1.0))));
  // The stirrups as sharp lines of whole pixels.
  painter.setPen(QPen(kStirrup, grid.SharpStroke(1.0)));
  for (qreal x : {4.5, 10.5, 16.5, 21.5, 27.5}) {
    const qreal at = grid.Crisp(x, 1.0);
    painter.drawLine(QPointF(at, 10.5), QPointF(at, 19.5));
  }
  painter.setPen(QPen(kCrack, grid.Stroke(1.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({QPointF(8, 21), QPointF(11.5, 17.5), QPointF(12.5, 15),
                                  QPointF(16, 12.5), QPointF(18.5, 9.5)}));
}

void PaintRebarcalcIcon(QPainter& painter, qreal scale) {
  const Grid grid(scale);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(scale, scale);
  RibbedBar(painter, grid, QPointF(16, 9.5), 6.5);
  RibbedBar(painter, grid, QPointF(9, 22), 6.5);
  RibbedBar(painter, grid, QPointF(23, 22), 6.5);
}

QImage DrawIcon(IconPainter paint, int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  paint(painter, static_cast<qreal>(size) / kIconGrid);
  painter.end();
  return icon;
}

}  // namespace resources
