// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/forms/table_dxf.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/numbers/cp1251.h"

namespace common {
namespace {

const char* const kGridLayer = "\xD2\xC0\xC1\xCB\xC8\xD6\xC0";  // «ТАБЛИЦА» in Windows-1251
const char* const kTextLayer = "\xD2\xC5\xCA\xD1\xD2";          // «ТЕКСТ»
const char* const kStyle = "Standard";
constexpr int kByLayer = 256;
constexpr double kLinePitch = 1.6;  // lines of a cell, in text heights
constexpr double kNoteGap = 5;      // mm between the table and its title or note

// The library's writer, kept in memory instead of a file of its own: the drawing is written
// where every file of the program is written, whole or not at all.
class MemoryWriter : public DL_WriterA {
 public:
  // Each value the library writes comes through the overrides below, which append it to bytes_ by
  // Pair.
  MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

  // With a decimal point whatever the user's regional settings, which the C library's formatting
  // follows in a window program.
  void dxfReal(int gc, double value) const override {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 10);
    std::string number(text, written.ptr);
    // Ten fixed decimals, then trailing zeros cut with one kept after the point: 2.5 gives
    // 2.5000000000 and then 2.5, 3 gives 3. and then 3.0, and a negative zero ends as 0.0.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number += '0';
    if (number == "-0.0") number = "0.0";
    Pair(gc, number);
  }
  void dxfInt(int gc, int value) const override { Pair(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char text[16];
    // The value's bits as unsigned, in capital hexadecimal, so a negative value is written as its
    // two's complement.
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    Pair(gc, text);
  }
  void dxfString(int gc, const char* value) const override { Pair(gc, value); }
  void dxfString(int gc, const std::string& value) const override { Pair(gc, value); }

  std::string& Bytes() const { return bytes_; }

 private:
  // Each pair is two lines ending in CR LF: the group code right-aligned in three places, as "
  // 9", then the value.
  void Pair(int gc, const std::string& value) const {
    char code[16];
    std::snprintf(code, sizeof code, "%3d\r\n", gc);
    bytes_ += code;
    bytes_ += value;
    bytes_ += "\r\n";
  }
  // Mutable because the library's write methods are const.
  mutable std::string bytes_;
};

// A text in the drawing's code page: «Ø» as "%%c", a character the code page lacks as "?".
std::string DrawingText(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The number of continuation bytes follows from the lead byte, and a byte that cannot lead is
    // taken as a character of its own. The mask keeps the lead's payload bits, 0x1F after a
    // two-byte lead, so C3 98 gives 0xD8, «Ø».
    const int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += more + 1;
    if (c == U'\u00D8') {
      text += "%%c";
    } else if (c < 0x10000 && cp1251::FromUnicode(static_cast<char16_t>(c))) {
      text += static_cast<char>(*cp1251::FromUnicode(static_cast<char16_t>(c)));
    } else {
      text += '?';
    }
  }
  return text;
}

class FormWriter {
 public:
  FormWriter(DL_Dxf& dxf, MemoryWriter& writer) : dxf_(dxf), writer_(writer) {}

  void Line(double x1, double y1, double x2, double y2) {
    dxf_.writeLine(writer_, DL_LineData(x1, y1, 0, x2, y2, 0),
                   DL_Attributes(kGridLayer, kByLayer, -1, "BYLAYER", 1));
  }

  // One line of text at `height`, aligned at (x, y) (its middle), narrower where it would be
  // wider than `width`.
  void Text(const std::string& line, double x, double y, double width, double height,
            FormCell::Align align) {
    if (line.empty()) return;
    const double estimated = EstimatedWidth(line, height);
    // Squeezes the text to fit: 10 characters at 2.5 mm reckon 25 mm, so in 20 mm of room the
    // width factor is 0.8.
    const double factor = estimated > width ? width / estimated : 1;
    // The cell's alignment as the library's horizontal code: Left 0, Centre 1, Right 2.
    const int horizontal = align == FormCell::Align::Left    ? 0
                           : align == FormCell::Align::Right ? 2
                                                             : 1;
    dxf_.writeText(writer_,
                   DL_TextData(x, y, 0, x, y, 0, height, factor, 0, horizontal, 2,
                               DrawingText(line), kStyle, 0),
                   DL_Attributes(kTextLayer, kByLayer, -1, "BYLAYER", 1));
  }

 private:
  DL_Dxf& dxf_;
  MemoryWriter& writer_;
};

// Writes the table and block sections the drawing needs before its entities. The count given to
// each table's opening call matches the entries written before its tableEnd, so the two change
// together.
void WriteTables(DL_Dxf& dxf, MemoryWriter& w) {
  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(3);
  dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
  w.tableEnd();
  w.tableLayers(3);
  // Layer 0 and the two the form draws on, all with colour 7 and the CONTINUOUS linetype written
  // above.
  for (const char* layer : {"0", kGridLayer, kTextLayer}) {
    dxf.writeLayer(w, DL_LayerData(layer, 0), DL_Attributes("", 7, -1, -1, "CONTINUOUS"));
  }
  w.tableEnd();
  w.tableStyle(1);
  dxf.writeStyle(w, DL_StyleData(kStyle, 0, 0, 1, 0, 0, TableForm::kTextHeight, "arial.ttf", ""));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  dxf.writeDimStyle(w, 2.5, 0.625, 0.625, 0.625, TableForm::kTextHeight);
  dxf.writeBlockRecord(w);
  w.tableEnd();
  w.sectionEnd();
  w.sectionBlocks();
  // The three blocks stay empty; the form's lines and texts go into the entities section.
  for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(w, DL_BlockData(block, 0, 0, 0, 0));
    dxf.writeEndBlock(w, block);
  }
  w.sectionEnd();
}

}  // namespace

std::string TableDxfBytes(const TableForm& form) {
  DL_Dxf dxf;
  MemoryWriter w;
  // The header variables below join the section writeHeader opens, and the sectionEnd after them
  // closes it.
  dxf.writeHeader(w);
  w.dxfString(9, "$DWGCODEPAGE");
  w.dxfString(3, "ANSI_1251");
  w.dxfString(9, "$INSUNITS");
  w.dxfInt(70, 4);  // millimetres
  w.dxfString(9, "$MEASUREMENT");
  w.dxfInt(70, 1);  // metric
  w.sectionEnd();
  WriteTables(dxf, w);

  w.sectionEntities();
  FormWriter draw(dxf, w);
  const double width = form.Width();
  // The title's middle stands kNoteGap above the table's top edge, which lies at y = 0 with the
  // table below it.
  draw.Text(form.title, width / 2, kNoteGap, width, TableForm::kTitleHeight,
            FormCell::Align::Centre);
  // The grid, y upwards in the drawing.
  for (const GridLine& line : GridLines(form, 0, static_cast<int>(form.rowHeights.size()))) {
    // GridLines measures y downwards from the top of row 0; negating it puts the table below the x
    // axis.
    draw.Line(line.x1, -line.y1, line.x2, -line.y2);
  }
  for (const FormCell& cell : form.cells) {
    if (cell.text.empty()) continue;
    const double left = form.Left(cell.column);
    const double right = form.Left(cell.column + cell.columns);
    const double top = -form.Top(cell.row);
    const double bottom = top - form.CellHeight(cell);
    const std::vector<std::string> lines = TextLines(cell.text);
    const double pitch = TableForm::kTextHeight * kLinePitch;
    // The width a line may take is the cell's span less padding at both sides, so 18 mm in a 20 mm
    // column.
    const double room = right - left - 2 * TableForm::kPadding;
    const double x = cell.align == FormCell::Align::Left    ? left + TableForm::kPadding
                     : cell.align == FormCell::Align::Right ? right - TableForm::kPadding
                                                            : (left + right) / 2;
    // The lines are centred about the cell's middle: with a pitch of 4 mm (2.5·1.6) and three
    // lines, the first is 4 mm above the middle and the last 4 mm below.
    double y = (top + bottom) / 2 + pitch * (static_cast<double>(lines.size()) - 1) / 2;
    for (const std::string& line : lines) {
      draw.Text(line, x, y, room, TableForm::kTextHeight, cell.align);
      y -= pitch;
    }
  }
  if (!form.note.empty()) {
    // The note's first line has its middle kNoteGap under the bottom edge, and each next line is
    // one pitch lower, wrapped to the table's width.
    double y = -form.Height() - kNoteGap;
    for (const std::string& line : WrappedLines(form.note, width, TableForm::kTextHeight)) {
      draw.Text(line, 0, y, width, TableForm::kTextHeight, FormCell::Align::Left);
      y -= TableForm::kTextHeight * kLinePitch;
    }
  }
  w.sectionEnd();
  dxf.writeObjects(w);
  dxf.writeObjectsEnd(w);
  w.dxfEOF();
  // Bytes returns the writer's own buffer, so the file's text is moved out of it.
  return std::move(w.Bytes());
}

}  // namespace common
