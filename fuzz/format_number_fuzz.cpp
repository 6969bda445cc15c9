// SPDX-License-Identifier: GPL-3.0-or-later
// The number formatter on arbitrary doubles, with each specifier the programs use and both
// separator pairs a user is likely to have. For every text:
//   - it is at least as long as the width, and the padding is only what the width asks for;
//   - it has the exact shape of a result: sign, groups of three, exactly D decimals, or the
//     exponent form for 10^18 and more;
//   - read back (separators stripped, the decimal separator mapped to a full stop) it is within
//   half
//     a unit of the last decimal of the value, give or take the 18th significant digit;
//   - its digits are exactly those of the value reduced to 18 digits by the C library and rounded
//     half away from zero, worked out here in integer arithmetic: no digit lost or invented.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/numbers/numbers.h"

namespace {

struct Specifier {
  int width;
  int decimals;
};
constexpr Specifier kSpecifiers[] = {{3, 1}, {3, 2}, {3, 3}, {3, 0}, {5, 2}, {5, 3}, {5, 0}};

const common::Separators kSeparatorSets[] = {{".", ","}, {",", "\u00A0"}};

double g_value;
const Specifier* g_specifier;
const common::Separators* g_separators;
std::string g_text;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr,
               "FormatNumber(%.17g, %d, %d, decimal \"%s\", thousands \"%s\") gave \"%s\": %s\n",
               g_value, g_specifier->width, g_specifier->decimals, g_separators->decimal.c_str(),
               g_separators->thousands.c_str(), g_text.c_str(), what);
  std::abort();
}

void Expect(bool condition, const char* what) {
  if (!condition) Fail(what);
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (const unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (prefix.empty() || text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string TakeDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  std::string digits(text.substr(0, n));
  text.remove_prefix(n);
  return digits;
}

std::string StripLeadingZeros(std::string digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// |value| reduced to 18 significant digits: mantissa (18 digits) times 10^(exponent - 18), so
// `exponent` counts the digits before the decimal point, as in 0.05 -> exponent -1.
struct Reduced {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

Reduced ReduceTo18Digits(double magnitude) {
  if (magnitude == 0) return {};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);  // d.ddddddddddddddddde+XX
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (IsDigit(*p)) digits += *p;
  }
  return {std::strtoull(digits.c_str(), nullptr, 10), std::atoi(p + 1) + 1};
}

std::uint64_t PowerOfTen(int n) {
  std::uint64_t power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

// The digits of the value rounded half away from zero to D decimals, as one whole number in
// units of 10^-D, without leading zeros ("" for zero).
std::string ExpectedFixedDigits(const Reduced& reduced, int decimals) {
  const int keep = reduced.exponent + decimals;  // significant digits up to the D-th decimal
  if (reduced.mantissa == 0 || keep < 0) return "";
  if (keep >= 18) return std::to_string(reduced.mantissa) + std::string(keep - 18, '0');
  const std::uint64_t unit = PowerOfTen(18 - keep);
  std::uint64_t kept = reduced.mantissa / unit;
  if (reduced.mantissa % unit >= unit / 2) ++kept;
  return kept == 0 ? "" : std::to_string(kept);
}

void CheckFixed(std::string_view body, bool negative, const Reduced& reduced) {
  const int decimals = g_specifier->decimals;
  const std::string& thousands = g_separators->thousands;
  std::string integer = TakeDigits(body);
  Expect(!integer.empty() && integer.size() <= 3, "the first group has one to three digits");
  while (Consume(body, thousands)) {
    const std::string group = TakeDigits(body);
    Expect(group.size() == 3, "a group after a thousands separator has three digits");
    integer += group;
  }
  Expect(integer.size() == 1 || integer[0] != '0', "a leading zero in the integer part");
  std::string fraction;
  if (decimals > 0) {
    Expect(Consume(body, g_separators->decimal), "no decimal separator");
    fraction = TakeDigits(body);
    Expect(static_cast<int>(fraction.size()) == decimals, "not exactly D decimals");
  }
  Expect(body.empty(), "characters after the number");

  const std::string digits = StripLeadingZeros(integer + fraction);
  Expect(negative == (std::signbit(g_value) && !digits.empty()),
         "a minus sign only for a negative value that does not round to zero");
  Expect(digits == ExpectedFixedDigits(reduced, decimals), "digits differ from the rounded value");

  // Independently of the digit arithmetic: within half a unit of the last decimal of the value.
  const long double read = std::strtold((integer + "." + fraction).c_str(), nullptr);
  const long double magnitude = std::fabs(static_cast<long double>(g_value));
  const long double halfUnit = 0.5L * std::pow(10.0L, -decimals);
  Expect(std::fabs(read - magnitude) <= halfUnit * (1 + 1e-15L) + magnitude * 1e-17L,
         "read back, more than half a unit of the last decimal away from the value");
}

void CheckExponentForm(std::string_view body, const Reduced& reduced) {
  const int decimals = g_specifier->decimals;
  std::string mantissa = TakeDigits(body);
  Expect(mantissa.size() == 1 && mantissa != "0", "one nonzero digit before the separator");
  if (Consume(body, g_separators->decimal)) {
    const std::string more = TakeDigits(body);
    Expect(!more.empty() && more.back() != '0', "digits after the separator, no trailing zero");
    mantissa += more;
  }
  Expect(mantissa.size() <= 18, "more than 18 significant digits");
  Expect(Consume(body, "E"), "no E in the exponent form");
  const std::string exponent = TakeDigits(body);
  Expect(body.empty(), "characters after the exponent");
  const std::string written = std::to_string(reduced.exponent - 1);
  const std::size_t length = std::max<std::size_t>(written.size(), std::max(decimals, 1));
  Expect(exponent == std::string(length - written.size(), '0') + written,
         "exponent not padded to D digits");
  std::string expected = std::to_string(reduced.mantissa);
  expected.erase(expected.find_last_not_of('0') + 1);
  Expect(mantissa == expected, "mantissa differs from the 18 digits of the value");

  const long double read = std::strtold((mantissa.substr(0, 1) + "." + mantissa.substr(1) + "e" +
                                         std::to_string(reduced.exponent - 1))
                                            .c_str(),
                                        nullptr);
  const long double magnitude = std::fabs(static_cast<long double>(g_value));
  Expect(std::fabs(read - magnitude) <= magnitude * 1e-17L,
         "read back, off by more than 18 digits");
}

void CheckOne() {
  g_text = common::FormatNumber(g_value, g_specifier->width, g_specifier->decimals, *g_separators);
  const std::size_t length = CodePoints(g_text);
  const std::size_t width = static_cast<std::size_t>(g_specifier->width);
  Expect(length >= width, "shorter than the width");
  std::string_view body = g_text;
  std::size_t padding = 0;
  while (!body.empty() && body[0] == ' ') body.remove_prefix(1), ++padding;
  Expect(padding == 0 || length == width, "padded beyond the width");

  if (std::isnan(g_value)) return Expect(body == "NAN", "NaN is not NAN");
  if (std::isinf(g_value)) return Expect(body == (g_value < 0 ? "-INF" : "INF"), "not INF");

  const bool negative = Consume(body, "-");
  const Reduced reduced = ReduceTo18Digits(std::fabs(g_value));
  if (reduced.exponent > 18) {
    Expect(negative == std::signbit(g_value), "wrong sign in the exponent form");
    return CheckExponentForm(body, reduced);
  }
  CheckFixed(body, negative, reduced);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  std::memcpy(&g_value, data, sizeof(double));
  for (const Specifier& specifier : kSpecifiers) {
    for (const common::Separators& separators : kSeparatorSets) {
      g_specifier = &specifier;
      g_separators = &separators;
      CheckOne();
    }
  }
  return 0;
}
