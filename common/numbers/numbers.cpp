// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers/numbers.h"

#include <charconv>
#include <cmath>

#include "common/numbers/extended.h"

namespace common {
namespace {

Separators& ProgramSeparators() {
  static Separators separators{".", ","};
  return separators;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// 10^n for 0 <= n < 5120 in extended precision, from the binary powers 10^(2^k), each the
// extended value nearest to it. Beyond the extended range it raises EOverflow.
Ext PowerOfTen(int n) {
  static constexpr long double kBinaryPowers[] = {1e1L,    1e2L,    1e4L,   1e8L,   1e16L,
                                                  1e32L,   1e64L,   1e128L, 1e256L, 1e512L,
                                                  1e1024L, 1e2048L, 1e4096L};
  Ext power = 1.0L;
  for (int bit = 0; n != 0; ++bit, n >>= 1) {
    if (n & 1) power = power * kBinaryPowers[bit];
  }
  return power;
}

// The effective exponent beyond which a text reads as infinity or zero whatever its digits.
constexpr int kExponentLimit = 5120;
// The exponent digits stop counting here; any larger exponent is beyond the limit anyway.
constexpr long kExponentCap = 100000;

// Digits and decimal exponent of a finite, nonzero magnitude, reduced to 18 significant digits
// (ties to even) with trailing zeros dropped: magnitude = 0.d1d2d3... * 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal EighteenDigits(double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
  const std::string_view text(buffer, result.ptr - buffer);  // d.ddddddddddddddddde[+-]xx
  Decimal decimal;
  decimal.digits.push_back(text[0]);
  decimal.digits.append(text.substr(2, 17));
  // The exponent is read from the characters to_chars wrote and no further: the buffer holds no
  // terminating NUL, and whatever follows the last digit is left over from earlier calls.
  std::string_view exponent = text.substr(20);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
  ++decimal.exponent;
  while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
  return decimal;
}

// Rounds half away from zero to `decimals` digits after the point, looking only at the digits.
void RoundToDecimals(Decimal& decimal, int decimals) {
  const int keep = decimal.exponent + decimals;
  if (keep < 0) {
    decimal.digits.clear();
    return;
  }
  if (keep >= static_cast<int>(decimal.digits.size())) return;
  const bool roundUp = decimal.digits[keep] >= '5';
  decimal.digits.resize(keep);
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
    if (i >= 0) {
      ++decimal.digits[i];
    } else {
      decimal.digits.assign(1, '1');
      ++decimal.exponent;
    }
  }
  while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
}

char DigitAt(const Decimal& decimal, int position) {
  return position >= 0 && position < static_cast<int>(decimal.digits.size())
             ? decimal.digits[position]
             : '0';
}

// Magnitudes of 10^18 and more: 1.5E20, the exponent with at least `decimals` digits.
std::string ExponentForm(const Decimal& decimal, bool negative, int decimals,
                         const Separators& separators) {
  std::string text = negative ? "-" : "";
  text += decimal.digits[0];
  if (decimal.digits.size() > 1) {
    text += separators.decimal;
    text.append(decimal.digits, 1);
  }
  std::string exponent = std::to_string(decimal.exponent - 1);
  if (static_cast<int>(exponent.size()) < decimals) {
    exponent.insert(0, decimals - exponent.size(), '0');
  }
  return text + "E" + exponent;
}

std::string FixedForm(Decimal decimal, bool negative, int decimals, const Separators& separators) {
  RoundToDecimals(decimal, decimals);
  std::string text = negative && !decimal.digits.empty() ? "-" : "";
  if (decimal.digits.empty()) decimal.exponent = 0;
  if (decimal.exponent <= 0) {
    text += '0';
  } else {
    for (int i = 0; i < decimal.exponent; ++i) {
      if (i > 0 && (decimal.exponent - i) % 3 == 0) text += separators.thousands;
      text += DigitAt(decimal, i);
    }
  }
  if (decimals > 0) {
    text += separators.decimal;
    for (int i = 0; i < decimals; ++i) text += DigitAt(decimal, decimal.exponent + i);
  }
  return text;
}

std::size_t CharacterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (const unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

void SetRegionalSeparators(const Separators& separators) {
  ProgramSeparators() = separators;
}

const Separators& RegionalSeparators() {
  return ProgramSeparators();
}

NumberReading ScanNumber(std::string_view text) {
  const std::size_t end = text.size();
  std::size_t i = 0;
  while (i < end && text[i] == ' ') ++i;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  // A malformed text gives the digits scanned so far as one whole number.
  Ext accumulator = 0.0L;
  const auto malformed = [&accumulator] { return NumberReading{Store(accumulator), false}; };
  if (i == end) return malformed();
  const std::size_t integerStart = i;
  for (; i < end && IsDigit(text[i]); ++i) accumulator = accumulator * 10 + (text[i] - '0');
  int fractionDigits = 0;
  bool anyDigit = i > integerStart;
  if (i < end && text[i] == '.') {
    for (++i; i < end && IsDigit(text[i]); ++i, ++fractionDigits) {
      accumulator = accumulator * 10 + (text[i] - '0');
    }
    anyDigit = anyDigit || fractionDigits > 0;
  }
  long exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    if (i == end || !IsDigit(text[i])) return malformed();
    for (; i < end && IsDigit(text[i]); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return malformed();

  // Well formed. Without a digit before the exponent («.», «-.», «e5») it still reads as 0, which
  // is not a number the user wrote, so it is not clean.
  const long effective = exponent - fractionDigits;
  const long double sign = negative ? -1.0L : 1.0L;
  if (effective >= kExponentLimit) return {Store(sign * HUGE_VALL), anyDigit};
  if (effective <= -kExponentLimit || accumulator.value() == 0) {
    return {Store(sign * 0.0L), anyDigit};
  }
  Ext value = accumulator;
  if (effective > 0) {
    value = value * PowerOfTen(static_cast<int>(effective));
  } else if (effective < 0) {
    // In two steps, so that the divisor stays inside the extended range.
    const int scale = static_cast<int>(-effective);
    const int first = std::min(scale, 4096);
    value = value / PowerOfTen(first) / PowerOfTen(scale - first);
  }
  return {Store(sign * value.value()), anyDigit};
}

double ReadNumber(std::string_view text) {
  return ScanNumber(text).value;
}

FieldReading ReadField(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return {};
  try {
    const NumberReading reading = ScanNumber(text);
    // «1e5120» is well formed but reads as infinity, which no calculation can use either.
    if (!std::isfinite(reading.value)) return {FieldReading::Kind::TooLarge};
    if (reading.clean) return {};
    return {FieldReading::Kind::ReadsAs, reading.value};
  } catch (const EOverflow&) {
    return {FieldReading::Kind::TooLarge};
  }
}

std::string ShortestNumber(double value) {
  char digits[32];  // the shortest form of any double is at most 24 characters
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end - digits);
}

std::string ShortestNumber(double value, const Separators& separators) {
  std::string number = ShortestNumber(value);
  if (const std::size_t point = number.find('.'); point != std::string::npos) {
    number.replace(point, 1, separators.decimal);
  }
  return number;
}

std::string FormatNumber(double value, int width, int decimals, const Separators& separators) {
  std::string text;
  if (std::isnan(value)) {
    text = "NAN";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-INF" : "INF";
  } else {
    const bool negative = std::signbit(value);
    const Decimal decimal = value == 0 ? Decimal{} : EighteenDigits(std::fabs(value));
    text = decimal.exponent > 18 ? ExponentForm(decimal, negative, decimals, separators)
                                 : FixedForm(decimal, negative, decimals, separators);
  }
  const std::size_t length = CharacterCount(text);
  if (static_cast<int>(length) < width) text.insert(0, width - length, ' ');
  return text;
}

std::string FormatNumber(double value, int width, int decimals) {
  return FormatNumber(value, width, decimals, RegionalSeparators());
}

}  // namespace common
