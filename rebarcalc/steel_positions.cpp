// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/steel_positions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "common/bars/catalogue.h"
#include "common/numbers/numbers.h"
#include "rebarcalc/single_count.h"

namespace rebarcalc {
namespace {

// Whole numbers beyond this are no count or position number anyone writes, and a position of
// more steel than this in kilograms is a slip of the keyboard; both stay far inside the exact
// range of the tables' sums.
constexpr double kLargestWhole = 1e12;
// In Check, a position is rejected as too heavy when its one-bar mass, or that mass times its
// count, exceeds this limit.
constexpr double kLargestMass = 1e12;

// What a bar's length and a position's count can plausibly be: the shortest bar a bending shop
// cuts, the longest stock bar (11.7 m), and more bars than any one position of a drawing has.
constexpr double kShortestBar = 50;    // mm
// These bounds only raise warnings in WarnImplausible; a position outside them stays valid and
// counts.
constexpr double kLongestBar = 11700;  // mm
constexpr double kMostBars = 10000;

// Only spaces and tabs count as blank. A text made of nothing else gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The class name with Latin look-alikes and lower-case letters as the upper-case Cyrillic ones of
// the class names, for comparing names only.
std::string ComparableClassName(std::string_view name) {
  // In UTF-8 the Cyrillic а, в and с take two bytes, so each is matched by a two-byte slice; their
  // Latin look-alikes take one byte. For example, "a500c" becomes "А500С" and matches a known
  // name. All other bytes pass through unchanged.
  std::string comparable;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const std::string_view next = name.substr(i, 2);
    if (c == 'A' || c == 'a' || next == "а") {
      comparable += "А";
    } else if (c == 'B' || c == 'b' || next == "в") {
      comparable += "В";
    } else if (c == 'C' || c == 'c' || next == "с") {
      comparable += "С";
    } else {
      comparable += c;
      continue;
    }
    // After a Cyrillic match, c is a lead byte ≥ 0x80, so i also skips its trailing byte. After a
    // Latin match nothing is skipped.
    if (static_cast<unsigned char>(c) >= 0x80) ++i;
  }
  return comparable;
}

// A whole positive number, or the reason it is not one.
CellNumber ReadWholePositive(std::string_view text, const char* notWholePositive) {
  // A reading fault comes back unchanged, so «Не заполнено» or «not a number» takes precedence.
  // Zero, negatives and fractions such as 2.5 get the caller's message; values above kLargestWhole
  // get the size message.
  CellNumber number = ReadCellNumber(text);
  if (!number.fault.empty()) return number;
  if (number.value <= 0 || number.value != std::floor(number.value)) {
    number.fault = notWholePositive;
  } else if (number.value > kLargestWhole) {
    number.fault = "Слишком большое число";
  }
  return number;
}

// The formatter's own rounding, read back as whole units; the separators are fixed here so that
// the digits can be read back whatever the user's are.
const common::Separators kPlain{".", ""};

// Gives the class's place among the known classes, or their count for a typed class. As a sort key
// this puts every typed class after the known ones, all tied with each other.
std::size_t KnownIndex(const SteelClass& steelClass) {
  const std::vector<SteelClass>& known = KnownSteelClasses();
  return std::find_if(known.begin(), known.end(),
                      [&](const SteelClass& k) { return k.name == steelClass.name; }) -
         known.begin();
}

// The metres of a running-metre position, rounded to 0,1 m as «Кол.» prints them.
void CheckMetres(const PositionText& text, CheckedPosition& position, std::string& fault) {
  // The count cell is read as metres, which may be fractional. PrintedUnits(value, 1) turns them
  // into tenths as printed: 12.34 m becomes 123.
  const CellNumber metres = ReadCellNumber(text[PositionField::Count]);
  fault = metres.fault;
  if (!fault.empty()) return;
  if (metres.value > kLargestWhole) {
    fault = "Слишком большое число";
    return;
  }
  // Zero and negatives skip PrintedUnits and become 0, and so does a value such as 0.04 m that
  // prints as 0.0. All of these take the fault below.
  position.count = metres.value > 0 ? PrintedUnits(metres.value, 1) : 0;
  if (position.count <= 0) fault = "Длина в погонных метрах должна быть не меньше 0,1";
}

// A length or count that reads but is hardly what was meant: the position still counts.
void WarnImplausible(const CellNumber& length, const CellNumber& count, CheckedPosition& position) {
  // Only a length that read cleanly and is positive is judged, so a length already at fault gets
  // no warning on top. Warnings never touch valid.
  if (length.fault.empty() && length.value > 0) {
    std::string& warning = position.warnings[static_cast<int>(PositionField::Length)];
    if (length.value > kLongestBar) {
      warning = "длина больше 11 700 мм: стержень длиннее складского, нужен стык";
    } else if (length.value < kShortestBar) {
      warning = "длина меньше 50 мм: длина в миллиметрах?";
    }
  }
  if (count.fault.empty() && count.value > kMostBars) {
    position.warnings[static_cast<int>(PositionField::Count)] =
        "количество больше 10 000 шт: проверьте, не лишняя ли цифра";
  }
}

// Reads the cells of one position; the element and class indices are the list's to give.
CheckedPosition Check(const PositionText& text, SteelClass& steelClass) {
  // Every field is read even after an earlier one fails, so each cell gets its own fault in its
  // own slot. steelClass is written for the caller on every call.
  CheckedPosition position;
  auto fault = [&position](PositionField field) -> std::string& {
    return position.faults[static_cast<int>(field)];
  };
  if (Trimmed(text[PositionField::Mark]).empty()) fault(PositionField::Mark) = "Не указана марка";

  const CellNumber number = ReadWholePositive(text[PositionField::Number],
                                              "Номер позиции должен быть целым числом больше нуля");
  fault(PositionField::Number) = number.fault;
  // A number at fault reads as 0, so number is then 0.
  position.number = static_cast<long long>(number.value);

  steelClass = SteelClassOf(text[PositionField::Class]);
  if (steelClass.name.empty()) fault(PositionField::Class) = "Не указан класс арматуры";

  const CellNumber diameter = ReadCellNumber(text[PositionField::Diameter]);
  fault(PositionField::Diameter) = diameter.fault;
  std::optional<common::RebarRow> row;
  // RequireRebar is tried only for a diameter that reads as a number. Its InputError message
  // becomes the diameter's fault, and row then stays empty.
  if (diameter.fault.empty()) {
    try {
      row = common::RequireRebar(diameter.value, Trimmed(text[PositionField::Diameter]));
    } catch (const common::InputError& error) {
      fault(PositionField::Diameter) = error.what();
    }
  }
  position.diameter = diameter.value;

  position.note = Trimmed(text[PositionField::Note]);
  // Any non-blank text in the running-metres cell switches the position to metres. The count then
  // holds metres, and the length is neither read nor checked.
  position.runningMetres = !Trimmed(text[PositionField::RunningMetres]).empty();
  if (position.runningMetres) {
    CheckMetres(text, position, fault(PositionField::Count));
  } else {
    const CellNumber length = ReadCellNumber(text[PositionField::Length]);
    fault(PositionField::Length) = length.fault;
    if (length.fault.empty() && length.value <= 0) {
      fault(PositionField::Length) = "Длина должна быть больше нуля";
    }
    position.length = length.value;
    const CellNumber count = ReadWholePositive(text[PositionField::Count],
                                               "Количество должно быть целым числом больше нуля");
    fault(PositionField::Count) = count.fault;
    position.count = static_cast<long long>(count.value);
    WarnImplausible(length, count, position);
  }

  // A position is valid only when no field has a fault; row is therefore set for every valid
  // position.
  position.valid = std::all_of(position.faults.begin(), position.faults.end(),
                               [](const std::string& f) { return f.empty(); });
  if (!position.valid) return position;
  // Here count is in tenths of a metre and unitMass in thousandths of kg per metre, so their
  // product is in ten-thousandths of a kg. Adding 5 and dividing by 10 rounds half up to
  // thousandths. For example, 123 × 888 = 109224, which becomes 10922, that is 10.922 kg.
  if (position.runningMetres) {
    // Tenths of a metre × thousandths of a kilogram per metre, rounded half up to thousandths.
    position.oneBar = row->MassPerMetre;
    position.unitMass = PrintedUnits(row->MassPerMetre, 3);
    position.unitDecimals = 3;
    position.mass = (position.count * position.unitMass + 5) / 10;
    return position;
  }
  // If OneBarMass throws FloatingPointError, HUGE_VAL is stored so that the mass check below
  // rejects the position.
  try {
    position.oneBar = OneBarMass(position.length, row->MassPerMetre);
  } catch (const common::FloatingPointError&) {
    position.oneBar = HUGE_VAL;
  }
  // The negated <= also rejects NaN. The total is multiplied in long double before it is compared.
  if (!(position.oneBar <= kLargestMass) ||
      static_cast<long double>(position.oneBar) * position.count > kLargestMass) {
    fault(PositionField::Count) = "Масса позиции слишком велика";
    position.valid = false;
    return position;
  }
  // The mass is always kept in thousandths of a kg. A bar that prints below 0.10 kg is re-read to
  // 3 decimals; any other bar keeps its 2-decimal print times 10. For example, 5.328 gives 533
  // hundredths, unitMass 5330, and 10 bars make 53300, that is 53.300 kg.
  const long long hundredths = PrintedUnits(position.oneBar, 2);
  position.unitDecimals = hundredths < 10 ? 3 : 2;
  position.unitMass = hundredths < 10 ? PrintedUnits(position.oneBar, 3) : hundredths * 10;
  position.mass = position.count * position.unitMass;
  return position;
}

}  // namespace

// The value is formatted with a point and no grouping, then only its digits are kept, so the
// result is the printed number without its point. For example, 5.328 at 2 decimals prints "5.33",
// giving 533. A leading '-' makes the result negative.
long long PrintedUnits(double value, int decimals) {
  const std::string text = common::FormatNumber(value, 0, decimals, kPlain);
  long long units = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') units = units * 10 + (c - '0');
  }
  return text.front() == '-' ? -units : units;
}

// Runs of digits compare by value: leading zeros are dropped, then the shorter run is smaller,
// then the runs compare by character, so "К2" < "К10". Any other bytes compare as unsigned values.
bool NaturalLess(std::string_view a, std::string_view b) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      std::size_t endA = i;
      std::size_t endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      std::string_view numberA = a.substr(i, endA - i);
      std::string_view numberB = b.substr(j, endB - j);
      // A run made only of zeros becomes empty, so "0" and "00" compare equal.
      numberA.remove_prefix(std::min(numberA.find_first_not_of('0'), numberA.size()));
      numberB.remove_prefix(std::min(numberB.find_first_not_of('0'), numberB.size()));
      if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
      if (numberA != numberB) return numberA < numberB;
      i = endA;
      j = endB;
      continue;
    }
    if (a[i] != b[j]) {
      return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    }
    ++i;
    ++j;
  }
  // When one side runs out, the one with less left over is smaller. For example, "К1" < "К1а", and
  // equal texts give false.
  return a.size() - i < b.size() - j;
}

// Built once. Its order is the order CheckPositions gives known classes in the list.
const std::vector<SteelClass>& KnownSteelClasses() {
  static const std::vector<SteelClass> kKnown = {
      {"А240", "ГОСТ 34028-2016"},
      {"А400", "ГОСТ 34028-2016"},
      {"А500С", "ГОСТ 34028-2016"},
      {"В500С", "ГОСТ Р 52544-2006"},
  };
  return kKnown;
}

// A matched name returns the known entry, with its standard. Any other name is kept as trimmed
// text with an empty standard, and Check treats only an empty name as a fault.
SteelClass SteelClassOf(std::string_view name) {
  const std::string_view trimmed = Trimmed(name);
  const std::string comparable = ComparableClassName(trimmed);
  for (const SteelClass& known : KnownSteelClasses()) {
    if (known.name == comparable) return known;
  }
  return {std::string(trimmed), {}};
}

// A comma becomes a point, so "12,5" reads as 12.5. Every fault returns the value 0: blank text,
// text ScanNumber does not read cleanly, an infinite value, or EOverflow.
CellNumber ReadCellNumber(std::string_view text) {
  const std::string_view trimmed = Trimmed(text);
  if (trimmed.empty()) return {0, "Не заполнено"};
  std::string dotted(trimmed);
  std::replace(dotted.begin(), dotted.end(), ',', '.');
  const std::string notANumber = "«" + std::string(trimmed) + "» не число";
  try {
    const common::NumberReading reading = common::ScanNumber(dotted);
    if (!reading.clean) return {0, notANumber};
    if (!std::isfinite(reading.value)) return {0, "Слишком большое число"};
    return {reading.value, {}};
  } catch (const common::EOverflow&) {
    return {0, "Слишком большое число"};
  }
}

// Returns one CheckedPosition per input, in input order, faulty ones included, so
// FaultyPositionNames can match them by index. Only valid positions are given element and class
// indices; those are remapped once classes and elements have been reordered after the loop.
CheckedList CheckPositions(const std::vector<PositionText>& positions) {
  CheckedList list;
  list.positions.reserve(positions.size());
  std::unordered_map<std::string, int> elementIndex;
  std::unordered_map<std::string, int> classIndex;
  std::vector<std::unordered_set<long long>> numbersOfElement;
  for (const PositionText& text : positions) {
    SteelClass steelClass;
    CheckedPosition& position = list.positions.emplace_back(Check(text, steelClass));
    if (!position.valid) {
      ++list.faultyCount;
      continue;
    }
    const std::string mark(Trimmed(text[PositionField::Mark]));
    // A new mark gets the current number of elements as its index; numbersOfElement grows
    // alongside it so the two stay aligned.
    const auto [element, newElement] = elementIndex.try_emplace(mark, list.elements.size());
    if (newElement) {
      list.elements.push_back(mark);
      numbersOfElement.emplace_back();
    }
    // Position numbers must be unique within a mark. A later duplicate becomes faulty, while the
    // first one stays valid.
    if (!numbersOfElement[element->second].insert(position.number).second) {
      position.faults[static_cast<int>(PositionField::Number)] =
          "Позиция " + std::to_string(position.number) + " уже есть в элементе «" + mark + "»";
      position.valid = false;
      ++list.faultyCount;
      continue;
    }
    position.element = element->second;
    // A class is registered only once a position has passed the duplicate check, so a class used
    // only by faulty positions is never listed.
    const auto [steel, newClass] = classIndex.try_emplace(steelClass.name, list.classes.size());
    if (newClass) list.classes.push_back(steelClass);
    position.steelClass = steel->second;
  }

  // Known classes first, in their own order, then typed ones as they first appear.
  std::vector<int> order(list.classes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // stable_sort keeps the typed classes, which all share one key, in the order they first appear.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return KnownIndex(list.classes[a]) < KnownIndex(list.classes[b]);
  });
  // newIndex maps old indices to sorted ones. For example, classes [В500С, А240] give order [1, 0]
  // and newIndex [1, 0].
  std::vector<int> newIndex(order.size());
  std::vector<SteelClass> sorted;
  for (std::size_t i = 0; i < order.size(); ++i) {
    newIndex[order[i]] = static_cast<int>(i);
    sorted.push_back(list.classes[order[i]]);
  }
  list.classes = std::move(sorted);

  // Elements in natural order.
  std::vector<int> elementOrder(list.elements.size());
  for (std::size_t i = 0; i < elementOrder.size(); ++i) elementOrder[i] = static_cast<int>(i);
  // Texts that NaturalLess ranks equal, such as "К01" and "К1", are ordered by plain string
  // comparison, which makes the element order fixed.
  std::sort(elementOrder.begin(), elementOrder.end(), [&](int a, int b) {
    return NaturalLess(list.elements[a], list.elements[b]) ||
           (!NaturalLess(list.elements[b], list.elements[a]) &&
            list.elements[a] < list.elements[b]);
  });
  std::vector<int> newElement(elementOrder.size());
  std::vector<std::string> sortedElements;
  sortedElements.reserve(elementOrder.size());
  for (std::size_t i = 0; i < elementOrder.size(); ++i) {
    newElement[elementOrder[i]] = static_cast<int>(i);
    sortedElements.push_back(std::move(list.elements[elementOrder[i]]));
  }
  list.elements = std::move(sortedElements);
  // Faulty positions are skipped because they were never given element or class indices.
  for (CheckedPosition& position : list.positions) {
    if (!position.valid) continue;
    position.steelClass = newIndex[position.steelClass];
    position.element = newElement[position.element];
  }
  return list;
}

// positions must be the same list, in the same order, that list was checked from. The reason is
// the first non-empty fault, and every invalid position has at least one.
std::vector<std::string> FaultyPositionNames(const std::vector<PositionText>& positions,
                                             const CheckedList& list) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.positions.size(); ++i) {
    const CheckedPosition& position = list.positions[i];
    if (position.valid) continue;
    const std::string_view mark = Trimmed(positions[i][PositionField::Mark]);
    const std::string_view number = Trimmed(positions[i][PositionField::Number]);
    std::string reason = *std::find_if(position.faults.begin(), position.faults.end(),
                                       [](const std::string& f) { return !f.empty(); });
    // A capital Cyrillic letter (U+0410…U+042F) begins the reason in lower case, inside the
    // sentence.
    if (reason.size() >= 2 && reason[0] == '\xD0') {
      // In UTF-8, D0 90–9F are А–П, whose lower-case forms add 0x20 to the second byte. D0 A0–AF
      // are Р–Я, whose lower-case forms are D1 80–8F. For example, «Не указана марка» becomes «не
      // указана марка».
      const auto second = static_cast<unsigned char>(reason[1]);
      if (second >= 0x90 && second <= 0x9F) {
        reason[1] = static_cast<char>(second + 0x20);
      } else if (second >= 0xA0 && second <= 0xAF) {
        reason[0] = '\xD1';
        reason[1] = static_cast<char>(second - 0x20);
      }
    }
    // A blank mark or number is named in words, so every entry still says which position it is.
    names.push_back((mark.empty() ? std::string("без марки") : std::string(mark)) + " поз. " +
                    (number.empty() ? std::string("без номера") : std::string(number)) + " (" +
                    reason + ")");
  }
  return names;
}

std::string OmittedPositionsNote(const std::vector<std::string>& names) {
  // With no names the note is empty, and TableCsvBytes adds no note row for an empty note.
  if (names.empty()) return {};
  std::string note = "Не вошли позиции с ошибками: ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) note += ", ";
    note += names[i];
  }
  return note;
}

}  // namespace rebarcalc
