#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The steel tables from the command line, read back by independent readers: pdftotext for the PDF,
# ezdxf for the DXF (table_dxf_check.py), the bytes for the CSV. Exit statuses: 0 written, 1
# positions in error (no file), 2 a list that cannot be read or a file that cannot be written.
#
#   steel_command_test.sh <rebarcalc> <table_dxf_check.py>
set -uo pipefail
program=$1 check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# expect <status> <args...>: runs the program, its standard error in $work/err.
expect() {
  local want=$1
  shift
  "$program" "$@" 2>"$work/err" >/dev/null
  local got=$?
  [ "$got" = "$want" ] || fail "$* exited $got, not $want: $(cat "$work/err")"
}

heading='Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт'
# Four elements out of order, three classes; Ø6 L 400 has three decimals of its unit mass.
printf '%s\r\n' "$heading" 'Б-1;1;А500С;12;1000;10' 'Б-10;1;А240;8;2500;4' 'Б-2;1;А500С;16;5000;2' \
  'Б-2;2;А500С;12;1234;6' 'П-1;1;В500С;6;400;120' >"$work/list.csv"

# The bars by element: 185 mm wide, its heading 15 mm and 4 element rows and 5 positions of 8 mm.
expect 0 --steel "$work/list.csv" --table спецификация --out "$work/spec.dxf"
/usr/bin/python3 "$check" "$work/spec.dxf" 185 87 "Спецификация" "Обозначение" "П-1" \
  "%%c12 А500С, L = 1000" "ГОСТ Р 52544-2006" "0,089" "120" || fail "the specification's DXF"
# The schedule: 20 mm and 8 columns of 15 mm; 5 heading rows, 4 elements and «Всего» of 8 mm.
expect 0 --steel "$work/list.csv" --table ведомость --out "$work/schedule.dxf"
/usr/bin/python3 "$check" "$work/schedule.dxf" 140 80 "Ведомость расхода стали, кг" "Марка" \
  "элемента" "%%c16" "10,7" "46,0" || fail "the schedule's DXF"

expect 0 --steel "$work/list.csv" --table ведомость --out "$work/schedule.pdf"
text=$(pdftotext -layout "$work/schedule.pdf" - | tr -s ' ')
for wanted in "Ведомость расхода стали, кг" "Лист 1 из 1" "list.csv" "Б-2 6.6 15.8 22.4 22.4"; do
  # The decimal separator is the system's: a full stop in the C locale of the tests.
  grep -qF -- "$wanted" <<<"$text" || fail "the PDF has no «$wanted»: $text"
done
LC_ALL=C expect 0 --steel "$work/list.csv" --table спецификация --out "$work/spec.csv"
grep -q $'^1;ГОСТ Р 52544-2006;Ø6 В500С, L = 400;120;0.089;\r$' "$work/spec.csv" ||
  fail "the CSV: $(cat "$work/spec.csv")"

# An empty list still has its form's heading.
printf '%s\r\n' "$heading" >"$work/empty.csv"
expect 0 --steel "$work/empty.csv" --table спецификация --out "$work/empty.pdf"
pdftotext "$work/empty.pdf" - | grep -qF "Обозначение" || fail "the empty list's PDF has no heading"

# A position in error: named, no file; with --with-errors the note is in the file.
printf '%s\r\n' "$heading" 'Б-1;1;А500С;12;1000;10' 'Б-1;4;А500С;11;1000;10' >"$work/faulty-list.csv"
for kind in dxf pdf csv; do
  expect 1 --steel "$work/faulty-list.csv" --table ведомость --out "$work/faulty.$kind"
  grep -qF "Б-1 поз. 4 (диаметр 11 мм отсутствует в сортаменте)" "$work/err" ||
    fail "$kind: the position in error is not named: $(cat "$work/err")"
  [ ! -e "$work/faulty.$kind" ] || fail "$kind: a file written with a position in error"
  expect 0 --steel "$work/faulty-list.csv" --table ведомость --out "$work/faulty.$kind" --with-errors
done
note="Не вошли позиции с ошибками: Б-1 поз. 4 (диаметр 11 мм отсутствует в сортаменте)"
grep -qF "$note" "$work/faulty.csv" || fail "the CSV has no note"
pdftotext "$work/faulty.pdf" - | tr '\n' ' ' | tr -s ' ' | grep -qF "$note" || fail "the PDF has no note"
/usr/bin/python3 "$check" "$work/faulty.dxf" 65 56 "8,9" || fail "the DXF with a note"
# The note's lines are the last texts, broken at blanks.
iconv -f WINDOWS-1251 -t UTF-8 "$work/faulty.dxf" | tr -d '\r' | awk 'code == "  1" { print } { code = $0 }' |
  tr '\n' ' ' | grep -qF "$note" || fail "the DXF has no note"

# Files that cannot be read or written, wrong options: 2, nothing written.
mkdir "$work/folder"
expect 2 --steel "$work/missing.csv" --table ведомость --out "$work/x.pdf"
expect 2 --steel "$work/folder" --table ведомость --out "$work/x.pdf"
printf 'not a list\r\n' >"$work/other.csv"
expect 2 --steel "$work/other.csv" --table ведомость --out "$work/x.pdf"
expect 2 --steel "$work/list.csv" --table ведомость --out "$work/folder"
expect 2 --steel "$work/list.csv" --table ведомость --out "$work/no/such/x.dxf"
expect 2 --steel "$work/list.csv" --table таблица --out "$work/x.pdf"
expect 2 --steel "$work/list.csv" --table ведомость --out "$work/x.txt"
expect 2 --steel "$work/list.csv" --out "$work/x.pdf"
[ ! -e "$work/x.pdf" ] || fail "a file written after a fault"

[ "$failures" = 0 ]
