// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/drawing_kit.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace resources {

namespace {

// Lengths in the painter's units; kHatchStep is the distance along x between hatch lines.
constexpr qreal kHeavyLine = 2.0;
constexpr qreal kThinLine = 1.0;
constexpr qreal kHatchStep = 6.0;
constexpr qreal kTickHalf = 3.5;
constexpr qreal kExtensionGap = 2.0;
constexpr qreal kExtensionOvershoot = 4.0;
constexpr qreal kDimensionOvershoot = 4.0;
constexpr qreal kTextClearance = 2.0;

QPen Pen(qreal width, Qt::PenStyle style = Qt::SolidLine) {
  // Flat caps end each stroke exactly at its points and mitre joins keep corners sharp, so lines
  // meet outlines without round blobs.
  QPen pen(Qt::black, width, style, Qt::FlatCap, Qt::MiterJoin);
  return pen;
}

qreal Sign(qreal v) {
  // Zero counts as positive, so a direction is never zero.
  return v < 0 ? -1.0 : 1.0;
}

}  // namespace

QFont SheetFont(int pixel_size, bool italic) {
  QFont font(kSheetFontFamily);
  font.setPixelSize(pixel_size);
  font.setItalic(italic);
  // No hinting, so glyph shapes and advances do not snap to the pixel grid and the measured widths
  // match what is drawn at any size.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

Drafter::Drafter(QPainter& painter)
    : painter_(painter), symbol_fonts_(FontsFor(14)), number_font_(SheetFont(13)) {}

void Drafter::Outline(const QPolygonF& contour) {
  painter_.save();
  painter_.setPen(Pen(kHeavyLine));
  // No brush: whatever was drawn inside stays visible; ThinOutline below fills white instead,
  // covering it.
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(contour);
  painter_.restore();
}

void Drafter::Edges(const QPolygonF& polyline) {
  painter_.save();
  painter_.setPen(Pen(kHeavyLine));
  painter_.drawPolyline(polyline);
  painter_.restore();
}

void Drafter::ThinOutline(const QPolygonF& contour) {
  painter_.save();
  painter_.setPen(Pen(kThinLine));
  painter_.setBrush(Qt::white);
  painter_.drawPolygon(contour);
  painter_.restore();
}

void Drafter::BreakLine(QPointF from, QPointF to) {
  // A straight thin line with one sharp zigzag in the middle, overshooting the member a little.
  const QLineF line(from, to);
  // Unit vectors along and across the line. Trace: from (0,0) to (20,0) runs from x = -5 to 25,
  // with the zigzag's turns at x = 6 and 14 and peaks at (8.5,5) and (11.5,-5).
  const QPointF along = line.unitVector().p2() - line.unitVector().p1();
  const QPointF across(-along.y(), along.x());
  const QPointF start = from - along * 5;
  const QPointF end = to + along * 5;
  const QPointF mid = line.center();
  QPolygonF zigzag;
  zigzag << start << mid - along * 4 << mid - along * 1.5 + across * 5
         << mid + along * 1.5 - across * 5 << mid + along * 4 << end;
  painter_.save();
  painter_.setPen(Pen(kThinLine));
  painter_.drawPolyline(zigzag);
  painter_.restore();
}

void Drafter::Hatch(const QPolygonF& area) {
  painter_.save();
  QPainterPath clip;
  clip.addPolygon(area);
  clip.closeSubpath();
  // The hatch lines are clipped to the area, so they can be drawn across its whole bounding box.
  painter_.setClipPath(clip);
  painter_.setPen(Pen(kThinLine));
  const QRectF box = area.boundingRect();
  // Lines x - y = const, stepped along x, long enough to cross the whole box.
  const qreal start = std::floor((box.left() - box.bottom()) / kHatchStep) * kHatchStep;
  for (qreal c = start; c <= box.right() - box.top(); c += kHatchStep) {
    painter_.drawLine(QPointF(c + box.top(), box.top()), QPointF(c + box.bottom(), box.bottom()));
  }
  // Clipping is lifted before the outline, or the clip would cut off the half of its stroke
  // outside the area.
  painter_.setClipping(false);
  painter_.setPen(Pen(kThinLine));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(area);
  painter_.restore();
}

void Drafter::LoadedArea(const QRectF& area) {
  painter_.save();
  // A pen half a unit heavier than outlines and a white fill set the loaded area over anything
  // beneath it; its label is centred by the symbol's measured box.
  painter_.setPen(Pen(kHeavyLine + 0.5));
  painter_.setBrush(Qt::white);
  painter_.drawRect(area);
  painter_.restore();
  const Symbol symbol{"F", "см"};
  const QSizeF size = SymbolSize(symbol);
  DrawSymbol(area.center() - QPointF(size.width() / 2, size.height() / 2), symbol);
}

void Drafter::Tick(QPointF at) {
  painter_.save();
  painter_.setPen(Pen(1.6));
  // A 45° slash, 3.5 units each way from the point along both axes.
  painter_.drawLine(at + QPointF(-kTickHalf, kTickHalf), at + QPointF(kTickHalf, -kTickHalf));
  painter_.restore();
}

void Drafter::DimensionH(std::initializer_list<qreal> xs, qreal y, qreal from_y,
                         std::initializer_list<Symbol> values) {
  // Each value stands over the gap between consecutive xs, so `values` may hold at most one fewer
  // entry than `xs`; x[1] is read for each.
  const qreal first = *xs.begin();
  const qreal last = *(xs.end() - 1);
  painter_.save();
  painter_.setPen(Pen(kThinLine * 0.8));
  // Extension lines only when the dimension stands away from the object: they start kExtensionGap
  // clear of it and end kExtensionOvershoot past the dimension line, on the side the line lies.
  if (from_y != y) {
    const qreal dir = Sign(y - from_y);
    for (qreal x : xs) {
      painter_.drawLine(QPointF(x, from_y + dir * kExtensionGap),
                        QPointF(x, y + dir * kExtensionOvershoot));
    }
  }
  painter_.drawLine(QPointF(std::min(first, last) - kDimensionOvershoot, y),
                    QPointF(std::max(first, last) + kDimensionOvershoot, y));
  painter_.restore();
  for (qreal x : xs) Tick(QPointF(x, y));
  const qreal* x = xs.begin();
  for (const Symbol& value : values) {
    const QSizeF size = SymbolSize(value);
    // Texts sit above the line, centred on their gap, whichever side of the object it is on.
    DrawSymbol(QPointF((x[0] + x[1]) / 2 - size.width() / 2, y - kTextClearance - size.height()),
               value);
    ++x;
  }
}

void Drafter::DimensionV(std::initializer_list<qreal> ys, qreal x, qreal from_x,
                         std::initializer_list<Symbol> values) {
  const qreal first = *ys.begin();
  const qreal last = *(ys.end() - 1);
  // With no offset from the object the texts go to the left, as for an offset to the left.
  const qreal dir = from_x == x ? -1.0 : Sign(x - from_x);
  painter_.save();
  painter_.setPen(Pen(kThinLine * 0.8));
  if (from_x != x) {
    for (qreal y : ys) {
      painter_.drawLine(QPointF(from_x + dir * kExtensionGap, y),
                        QPointF(x + dir * kExtensionOvershoot, y));
    }
  }
  painter_.drawLine(QPointF(x, std::min(first, last) - kDimensionOvershoot),
                    QPointF(x, std::max(first, last) + kDimensionOvershoot));
  painter_.restore();
  for (qreal y : ys) Tick(QPointF(x, y));
  const qreal* y = ys.begin();
  for (const Symbol& value : values) {
    const QSizeF size = SymbolSize(value);
    // The text goes on the side away from the object, one unit further out than kTextClearance
    // alone.
    const qreal left = dir > 0 ? x + kTextClearance + 1 : x - kTextClearance - 1 - size.width();
    DrawSymbol(QPointF(left, (y[0] + y[1]) / 2 - size.height() / 2), value);
    ++y;
  }
}

void Drafter::Callout(QPointF part, QPointF shelf, int number) {
  const QString text = QString::number(number);
  const QFontMetricsF metrics(number_font_);
  // The shelf is as long as the number plus 6 units, 3 on each side of the text.
  const qreal shelf_length = metrics.horizontalAdvance(text) + 6;
  // The shelf runs away from the part, so the leader meets its near end.
  const qreal dir = shelf.x() >= part.x() ? 1.0 : -1.0;
  const QPointF shelf_end = shelf + QPointF(dir * shelf_length, 0);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(Pen(kThinLine * 0.8));
  painter_.drawLine(part, shelf);
  painter_.drawLine(shelf, shelf_end);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Qt::black);
  painter_.drawEllipse(part, 1.8, 1.8);
  painter_.setFont(number_font_);
  painter_.setPen(Qt::black);
  const qreal left = std::min(shelf.x(), shelf_end.x());
  // The baseline sits 2 units plus the descent above the shelf, so even descenders clear it.
  painter_.drawText(QPointF(left + 3, shelf.y() - 2 - metrics.descent()), text);
  painter_.restore();
}

void Drafter::Label(QPointF centre, const Symbol& symbol) {
  const QSizeF size = SymbolSize(symbol);
  const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
  // The white box, 2 units wider on each side, blanks out lines under the label before the symbol
  // is drawn.
  painter_.fillRect(box.adjusted(-2, 0, 2, 0), Qt::white);
  DrawSymbol(box.topLeft(), symbol);
}

void Drafter::Caption(QPointF base_centre, const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(Qt::black);
  painter_.drawText(base_centre - QPointF(metrics.horizontalAdvance(text) / 2, 0), text);
  painter_.restore();
}

void Drafter::Caption(QPointF base_centre, const QString& before, const Symbol& symbol,
                      const QString& after, const QFont& font) {
  const QFontMetricsF metrics(font);
  const SymbolFonts fonts = FontsFor(font.pixelSize());
  const qreal before_width = metrics.horizontalAdvance(before);
  const qreal symbol_width = SymbolWidth(symbol, fonts);
  const qreal width = before_width + symbol_width + metrics.horizontalAdvance(after);
  // The pen advances through the three parts in turn, starting half the total width left of the
  // centre; the symbol uses fonts at the caption's pixel size.
  QPointF pen = base_centre - QPointF(width / 2, 0);
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(Qt::black);
  painter_.drawText(pen, before);
  pen.rx() += before_width;
  DrawSymbolAt(pen, symbol, fonts);
  pen.rx() += symbol_width;
  painter_.setFont(font);
  painter_.drawText(pen, after);
  painter_.restore();
}

Drafter::SymbolFonts Drafter::FontsFor(int pixel_size) {
  // Integer scaling of the subscript: 14 px gives 10, 13 gives 9.
  return {SheetFont(pixel_size, true), SheetFont(pixel_size * 5 / 7, false)};
}

qreal Drafter::SymbolWidth(const Symbol& symbol, const SymbolFonts& fonts) {
  const QFontMetricsF main(fonts.main);
  const QFontMetricsF sub(fonts.sub);
  return main.horizontalAdvance(symbol.main) +
         (symbol.sub.isEmpty() ? 0 : sub.horizontalAdvance(symbol.sub) + 0.5);
}

QSizeF Drafter::SymbolSize(const Symbol& symbol) const {
  const QFontMetricsF main(symbol_fonts_.main);
  const QFontMetricsF sub(symbol_fonts_.sub);
  // Cap height plus the drop of the subscript: what the eye takes as the symbol's box.
  const qreal height = main.capHeight() + (symbol.sub.isEmpty() ? 0 : sub.xHeight() * 0.55);
  return {SymbolWidth(symbol, symbol_fonts_), height};
}

void Drafter::DrawSymbolAt(QPointF baseline, const Symbol& symbol, const SymbolFonts& fonts) {
  const QFontMetricsF main(fonts.main);
  const QFontMetricsF sub(fonts.sub);
  painter_.save();
  painter_.setPen(Qt::black);
  painter_.setFont(fonts.main);
  painter_.drawText(baseline, symbol.main);
  if (!symbol.sub.isEmpty()) {
    painter_.setFont(fonts.sub);
    painter_.drawText(
        baseline + QPointF(main.horizontalAdvance(symbol.main) + 0.5, sub.xHeight() * 0.55),
        symbol.sub);
  }
  painter_.restore();
}

void Drafter::DrawSymbol(QPointF top_left, const Symbol& symbol) {
  const QFontMetricsF main(symbol_fonts_.main);
  // From the box's top-left corner down by the cap height to the baseline, the inverse of
  // SymbolSize's box.
  DrawSymbolAt(top_left + QPointF(0, main.capHeight()), symbol, symbol_fonts_);
}

}  // namespace resources
