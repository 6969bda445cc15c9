// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <initializer_list>

namespace resources {

// A drawing symbol as engineers write it: a main letter and an optional subscript ("b" + "см").
struct Symbol {
  QString main;
  QString sub;
};

// Drafting conventions of a construction drawing (plan views, 45° ticks on dimension lines,
// hatched areas, numbered leaders) on top of a QPainter. All sizes are in pixels of the sheet.
class Drafter {
 public:
  explicit Drafter(QPainter& painter);

  // Contour of a wall or member: the heavy line of the drawing.
  void Outline(const QPolygonF& contour);
  void Outline(const QRectF& contour) { Outline(QPolygonF(contour)); }
  // Open run of heavy edges, for a member whose ends are broken off.
  void Edges(const QPolygonF& polyline);
  // Thin contour of an element that lies above the plan (a beam resting on the wall).
  void ThinOutline(const QPolygonF& contour);
  // Break line across a member that goes on beyond the sketch.
  void BreakLine(QPointF from, QPointF to);

  // The design area: thin contour and 45° hatching.
  void Hatch(const QPolygonF& area);
  void Hatch(const QRectF& area) { Hatch(QPolygonF(area)); }
  // The loaded area: blanked out of any hatching, with a heavy contour and its symbol inside.
  void LoadedArea(const QRectF& area);

  // Chain of dimensions on a horizontal line at `y`, between successive points of `xs`, one value
  // per span; extension lines run from `from_y` (the edge being measured) to just past the line.
  void DimensionH(std::initializer_list<qreal> xs, qreal y, qreal from_y,
                  std::initializer_list<Symbol> values);
  // The same on a vertical line at `x`, extension lines from `from_x`; the values read
  // horizontally on the side away from the drawing.
  void DimensionV(std::initializer_list<qreal> ys, qreal x, qreal from_x,
                  std::initializer_list<Symbol> values);

  // Numbered leader: a dot on the part, a line to the shelf, the number above the shelf.
  void Callout(QPointF part, QPointF shelf, int number);

  // A symbol centred on a point, knocked out of any hatching behind it.
  void Label(QPointF centre, const Symbol& symbol);
  // Plain text with its baseline centred on a point.
  void Caption(QPointF base_centre, const QString& text, const QFont& font);
  // A line of text with one symbol in it: `before`, the symbol, `after`.
  void Caption(QPointF base_centre, const QString& before, const Symbol& symbol,
               const QString& after, const QFont& font);

  QSizeF SymbolSize(const Symbol& symbol) const;

 private:
  // Italic main letter and upright subscript, sized together.
  struct SymbolFonts {
    QFont main;
    QFont sub;
  };

  static SymbolFonts FontsFor(int pixel_size);
  static qreal SymbolWidth(const Symbol& symbol, const SymbolFonts& fonts);
  // Draws the symbol with the main letter's baseline starting at `baseline`.
  void DrawSymbolAt(QPointF baseline, const Symbol& symbol, const SymbolFonts& fonts);
  // Draws the symbol with its top-left corner at `top_left`.
  void DrawSymbol(QPointF top_left, const Symbol& symbol);
  void Tick(QPointF at);

  QPainter& painter_;
  SymbolFonts symbol_fonts_;
  QFont number_font_;
};

// The one face of the sheet; the drawing tool refuses to run if it is missing, so that a redraw
// on another machine gives the same picture.
inline constexpr const char* kSheetFontFamily = "Liberation Sans";
QFont SheetFont(int pixel_size, bool italic = false);

}  // namespace resources
