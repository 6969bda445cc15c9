// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/materials/heavy_concrete.h"

#include <string>

#include "common/numbers/numbers.h"

namespace common {

const std::vector<ConcreteClass>& HeavyConcreteClasses() {
  static const std::vector<ConcreteClass> classes{
      {"В10", 10, 6.0, 0.56},  {"В12,5", 12.5, 7.5, 0.66}, {"В15", 15, 8.5, 0.75},
      {"В20", 20, 11.5, 0.90}, {"В25", 25, 14.5, 1.05},    {"В30", 30, 17.0, 1.15},
      {"В35", 35, 19.5, 1.30}, {"В40", 40, 22.0, 1.40},    {"В45", 45, 25.0, 1.50},
      {"В50", 50, 27.5, 1.60}, {"В55", 55, 30.0, 1.70},    {"В60", 60, 33.0, 1.80},
  };
  return classes;
}

const ConcreteClass* FindHeavyConcrete(std::string_view text) {
  // The text without blanks, a decimal comma as a point and the class's letter, Cyrillic or
  // Latin, in either case, dropped.
  std::string plain;
  for (const char c : text) {
    if (c != ' ') plain += c == ',' ? '.' : c;
  }
  for (const std::string_view letter : {"В", "в", "B", "b"}) {
    if (plain.starts_with(letter)) {
      plain.erase(0, letter.size());
      break;
    }
  }
  if (plain.empty()) return nullptr;
  const NumberReading reading = ScanNumber(plain);
  if (!reading.clean) return nullptr;
  for (const ConcreteClass& concrete : HeavyConcreteClasses()) {
    if (concrete.number == reading.value) return &concrete;
  }
  return nullptr;
}

}  // namespace common
