#include "resources/program_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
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

QImage BlankIcon() {
  QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  return icon;
}

// One bar in section: a steel disc with the bumps of its transverse ribs round the rim.
void RibbedBar(QPainter& painter, QPointF centre, qreal radius) {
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
  painter.setPen(QPen(kOutline, 1.0));
  painter.drawPath(outline);
}

}  // namespace

QImage DrawSlantcalcIcon() {
  QImage icon = BlankIcon();
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Supports first, so the beam sits on them.
  painter.setPen(QPen(kOutline, 1.0));
  painter.setBrush(kOutline);
  painter.drawPolygon(QPolygonF({QPointF(5, 22), QPointF(1.5, 29), QPointF(8.5, 29)}));
  painter.drawPolygon(QPolygonF({QPointF(27, 22), QPointF(23.5, 29), QPointF(30.5, 29)}));
  painter.setBrush(kConcrete);
  painter.drawRect(QRectF(0.5, 8.5, 31, 13));
  // Stirrups on pixel centres, so that they stay crisp at this size.
  painter.setPen(QPen(kStirrup, 1.0));
  for (qreal x : {4.5, 10.5, 16.5, 21.5, 27.5}) {
    painter.drawLine(QPointF(x, 10.5), QPointF(x, 19.5));
  }
  painter.setPen(QPen(kCrack, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({QPointF(8, 21), QPointF(11.5, 17.5), QPointF(12.5, 15),
                                  QPointF(16, 12.5), QPointF(18.5, 9.5)}));
  painter.end();
  return icon;
}

QImage DrawRebarcalcIcon() {
  QImage icon = BlankIcon();
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, true);
  RibbedBar(painter, QPointF(16, 9.5), 6.5);
  RibbedBar(painter, QPointF(9, 22), 6.5);
  RibbedBar(painter, QPointF(23, 22), 6.5);
  painter.end();
  return icon;
}

}  // namespace resources
