// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of a drawing's steel: each a number of bars of one class, diameter and length in
// one element, as the engineer typed them, and what they read as.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rebarcalc {

// The cells of a position, in the order of the list's columns and of its file. A position of
// running metres has «1» in RunningMetres: its «Кол.» is metres, and its length is not read.
enum class PositionField { Mark, Number, Class, Diameter, Length, Count, Note, RunningMetres };
inline constexpr int kPositionFieldCount = 8;
// The cells of a list file of the first form, without a note and running metres.
inline constexpr int kClassicFieldCount = 6;

// A position as typed: every cell is kept as text (UTF-8), so that nothing typed or read from a
// file is lost, a cell that reads as no number included.
struct PositionText {
  std::array<std::string, kPositionFieldCount> cells;

  std::string& operator[](PositionField field) { return cells[static_cast<int>(field)]; }
  const std::string& operator[](PositionField field) const {
    return cells[static_cast<int>(field)];
  }
  bool operator==(const PositionText&) const = default;
};

// A reinforcing steel class with the standard it is made to; a class typed by the user that the
// program does not know has no standard.
struct SteelClass {
  std::string name;
  std::string standard;
};

// The classes the program knows, in the order the tables show them.
const std::vector<SteelClass>& KnownSteelClasses();
// The class a typed name stands for: a known class also when typed in Latin look-alike letters
// («A500C»), otherwise the name as typed (blanks trimmed) with no standard.
SteelClass SteelClassOf(std::string_view name);

// A cell as a number: «12,5» and «12.5» alike, blanks around it ignored. The reason it is not
// one, empty when it is.
struct CellNumber {
  double value = 0;
  std::string fault;
};
CellNumber ReadCellNumber(std::string_view text);

// A position as read. A cell that cannot be used has its reason (Russian, for a tooltip); a
// position with any such cell counts in no table until it is mended. A cell that reads but is
// hardly what was meant (a length in metres typed into millimetres, a bar longer than any stock
// one) has a warning instead, and the position still counts.
struct CheckedPosition {
  std::array<std::string, kPositionFieldCount> faults;
  std::array<std::string, kPositionFieldCount> warnings;
  bool valid = false;
  int element = -1;     // index into CheckedList::elements, for a valid position
  int steelClass = -1;  // index into CheckedList::classes, for a valid position
  long long number = 0;
  double diameter = 0;  // mm
  double length = 0;    // mm
  long long count = 0;  // bars; for running metres, tenths of a metre as printed
  bool runningMetres = false;
  double oneBar = 0;  // kg, as the single-count tab computes it; kg/m for running metres
  // «Масса ед.» as printed, in thousandths of a kilogram: two decimals, three where two would
  // print less than 0,10 and for a metre's mass.
  long long unitMass = 0;
  int unitDecimals = 2;
  // «Кол.» × «Масса ед.» exactly, in thousandths of a kilogram: what a checker multiplies out.
  long long mass = 0;
  std::string note;  // «Примечание» as typed

  const std::string& Fault(PositionField field) const { return faults[static_cast<int>(field)]; }
  const std::string& Warning(PositionField field) const {
    return warnings[static_cast<int>(field)];
  }
};

// The whole list as read, which both tables are made from.
struct CheckedList {
  std::vector<CheckedPosition> positions;  // one per position of the list, in its order
  std::vector<std::string> elements;       // marks of the valid positions, in natural order
  std::vector<SteelClass> classes;         // classes of the valid positions: known, then typed
  int faultyCount = 0;                     // positions left out of the tables
};

// A mass as printed, in whole units of the last printed decimal: the value rounded as the number
// formatter rounds it.
long long PrintedUnits(double value, int decimals);

// Marks in the order a drawing lists them: letters as letters, digits as numbers (Б-2 before
// Б-10).
bool NaturalLess(std::string_view a, std::string_view b);

// Reads every position. A position number repeated within an element is a fault of the later
// position, so that no table shows one number twice.
CheckedList CheckPositions(const std::vector<PositionText>& positions);

// The positions in error as a drawing's note names them: «Б-1 поз. 4 (диаметр 11 мм отсутствует в
// сортаменте)», the mark and number as typed and the first reason, in the order of the list.
std::vector<std::string> FaultyPositionNames(const std::vector<PositionText>& positions,
                                             const CheckedList& list);
// The note under a table made without them: «Не вошли позиции с ошибками: …»; empty for none.
std::string OmittedPositionsNote(const std::vector<std::string>& names);

}  // namespace rebarcalc
