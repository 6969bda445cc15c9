// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal conversion of the 80-bit extended type on arbitrary bit patterns, held against
// the C library of Linux, whose printf and strtold are exact for this type. The first ten bytes
// are the pattern (the 64-bit significand, then sign and exponent), the next one the number of
// significant digits, 1 to 21. For every finite value, normal or subnormal (unnormals and the
// pseudo-denormals, -NaNs and -infinities no program computes are left out):
//   - its digits are those of printf("%.*Le"): exactly rounded, half to even, first digit not zero;
//   - they read back as strtold reads the same text, the nearest value to them; and with 21
//     digits as the value itself, bit for bit;
//   - the reader of texts takes printf's text to the same value as strtold.
// NaN and the infinities give the sheet's own texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/numbers/extended_decimal.h"
#include "common/sheet/sheet_number.h"

namespace {

constexpr int kAllDigits = 21;

long double g_value;
int g_significant;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%.*Le with %d digits: %s\n", kAllDigits - 1, g_value, g_significant, what);
  std::abort();
}

bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// printf's digits in the same form as ToDecimal's.
common::DecimalDigits PrintfDigits(const char* text) {
  common::DecimalDigits decimal;
  const char* p = text;
  if (*p == '-') {
    decimal.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p) {
    if (*p != '.') decimal.digits += *p;
  }
  decimal.exponent = std::atoi(p + 1);
  return decimal;
}

void CheckDigits(long double value, int significant) {
  g_significant = significant;
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", significant - 1, value);
  const common::DecimalDigits expected = PrintfDigits(text);
  const common::DecimalDigits digits = common::ToDecimal(value, significant);
  if (digits.digits != expected.digits) Fail("digits other than printf's");
  if (value != 0 && (digits.exponent != expected.exponent || digits.negative != expected.negative))
    Fail("a sign or an exponent other than printf's");
  if (value == 0 && digits.exponent != 0) Fail("zero with an exponent");

  const long double nearest = std::strtold(text, nullptr);
  const long double back = common::ToExtended(digits);
  if (value != 0 && !SameBits(back, nearest)) Fail("read back other than strtold reads");
  if (value == 0 && back != 0) Fail("zero read back as no zero");
  if (significant == kAllDigits && back != value) Fail("21 digits read back as another value");
  if (!SameBits(common::ReadExtended(text), nearest)) Fail("the text reader differs from strtold");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t pattern[16] = {};
  std::memcpy(pattern, data, size < 10 ? size : 10);
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, pattern, 8);
  std::memcpy(&signAndExponent, pattern + 8, 2);
  std::memcpy(&g_value, pattern, 10);
  const unsigned exponent = signAndExponent & 0x7FFFu;
  const bool integerBit = (significand >> 63) != 0;

  if (exponent == 0x7FFF) {
    if (!integerBit) return 0;  // pseudo-NaN, pseudo-infinity
    const std::string text = common::FormatSheetNumber(g_value, kAllDigits, {",", ""}).text;
    const bool infinite = significand << 1 == 0;
    const char* expected = !infinite ? "NAN" : (signAndExponent & 0x8000u) ? "-INF" : "INF";
    if (text != expected) Fail("NaN or infinity printed otherwise");
    return 0;
  }
  if (exponent == 0 ? integerBit : !integerBit) return 0;  // pseudo-denormal, unnormal

  const int significant = size > 10 ? data[10] % kAllDigits + 1 : kAllDigits;
  CheckDigits(g_value, significant);
  if (significant != kAllDigits) CheckDigits(g_value, kAllDigits);
  return 0;
}
