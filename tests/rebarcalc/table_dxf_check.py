#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a table's DXF back with an independent reader and checks it as a drawing program
# takes it: the version and code page, an audit without errors, the grid's outer size the form's,
# and every text of a cell inside its cell's lines.
#
#   table_dxf_check.py FILE.dxf WIDTH HEIGHT TEXT...   (the TEXTs must each be a text of the file)
import logging
import sys

import ezdxf
from ezdxf.tools.text_size import text_size

TOLERANCE = 1e-6


def fail(message):
    print(f"{sys.argv[1]}: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    # The style's font is the drawing program's; the reader measures with a wider face of its own.
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    path, width, height = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    doc = ezdxf.readfile(path)
    if doc.dxfversion != "AC1015":
        fail(f"version {doc.dxfversion}")
    if doc.header.get("$DWGCODEPAGE") != "ANSI_1251":
        fail(f"code page {doc.header.get('$DWGCODEPAGE')}")
    auditor = doc.audit()
    if auditor.has_errors:
        fail("audit: " + "; ".join(e.message for e in auditor.errors))
    msp = doc.modelspace()
    lines = msp.query('LINE[layer=="ТАБЛИЦА"]')
    texts = msp.query('TEXT[layer=="ТЕКСТ"]')
    if len(msp) != len(lines) + len(texts):
        fail("entities outside the two layers or of other kinds")
    xs = [v for line in lines for v in (line.dxf.start.x, line.dxf.end.x)]
    ys = [v for line in lines for v in (line.dxf.start.y, line.dxf.end.y)]
    if abs(min(xs)) > TOLERANCE or abs(max(ys)) > TOLERANCE:
        fail(f"the top left is ({min(xs)}, {max(ys)}), not (0, 0)")
    if abs(max(xs) - width) > TOLERANCE or abs(-min(ys) - height) > TOLERANCE:
        fail(f"the grid is {max(xs)} × {-min(ys)} mm, not {width} × {height}")
    verticals = [l for l in lines if abs(l.dxf.start.x - l.dxf.end.x) < TOLERANCE]
    horizontals = [l for l in lines if abs(l.dxf.start.y - l.dxf.end.y) < TOLERANCE]

    def between(value, a, b):
        return min(a, b) - TOLERANCE <= value <= max(a, b) + TOLERANCE

    shown = set()
    for text in texts:
        content = text.dxf.text
        shown.add(content)
        if "Ø" in content:
            fail(f"«{content}»: Ø is not the control code %%c")
        x, y = text.dxf.align_point.x, text.dxf.align_point.y
        if not (-height < y < 0):
            continue  # the title and the note stand outside the grid
        if text.dxf.valign != 2 or text.dxf.height not in (2.5, 3.5):
            fail(f"«{content}»: aligned {text.dxf.valign}, {text.dxf.height} mm high")
        left = max(l.dxf.start.x for l in verticals
                   if l.dxf.start.x <= x and between(y, l.dxf.start.y, l.dxf.end.y))
        right = min(l.dxf.start.x for l in verticals
                    if l.dxf.start.x >= x and between(y, l.dxf.start.y, l.dxf.end.y))
        top = min(l.dxf.start.y for l in horizontals
                  if l.dxf.start.y >= y and between(x, l.dxf.start.x, l.dxf.end.x))
        bottom = max(l.dxf.start.y for l in horizontals
                     if l.dxf.start.y <= y and between(x, l.dxf.start.x, l.dxf.end.x))
        size = text_size(text)
        start = {0: x, 1: x - size.width / 2, 2: x - size.width}[text.dxf.halign]
        if start < left or start + size.width > right:
            fail(f"«{content}» runs {start:.2f}…{start + size.width:.2f} out of its cell "
                 f"{left}…{right}")
        if y - size.cap_height / 2 < bottom or y + size.cap_height / 2 > top:
            fail(f"«{content}» stands out of its cell's rows {bottom}…{top}")
    for wanted in sys.argv[4:]:
        if wanted not in shown:
            fail(f"no text «{wanted}» among {sorted(shown)}")


main()
