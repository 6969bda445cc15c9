// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader on arbitrary bytes. It must never crash and never throw anything but
// EOverflow, and its value must agree with an independent reading of the same text: the C
// library's strtold for a well-formed number, the digits scanned before the fault (as one whole
// number) for a malformed one. The reader's value is that of the scanner behind the input fields'
// mark, so the checks of the value hold for both; the scanner calls a text clean exactly when it is
// well formed with a digit before any exponent.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/numbers/numbers.h"

namespace {

// Beyond this many digits the 64-bit accumulator may leave the extended range before the
// exponent scales it back, which is an overflow by the arithmetic rules; the value is not compared.
constexpr std::size_t kDigitsInsideExtendedRange = 4900;
// Accumulating thousands of digits, each step rounded to 64 bits, and scaling by a power of ten
// built from up to thirteen rounded factors stays well inside this relative error.
constexpr long double kRelativeTolerance = 1e-14L;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Scan {
  bool wellFormed = false;
  bool negative = false;
  std::string digits;  // every integer and fraction digit scanned, in order
  long fractionDigits = 0;
  std::string exponent;  // sign and digits, for a well-formed text with an exponent
};

// The grammar of a number written with a full stop: blanks, a sign, digits, a fraction, an
// exponent. Scanning stops at the first character that does not fit.
Scan ScanText(std::string_view text) {
  Scan scan;
  std::size_t i = 0;
  const std::size_t end = text.size();
  if (end == 0) {
    scan.wellFormed = true;
    return scan;
  }
  while (i < end && text[i] == ' ') ++i;
  if (i < end && (text[i] == '-' || text[i] == '+')) scan.negative = text[i++] == '-';
  if (i == end) return scan;  // only blanks and a sign
  while (i < end && IsDigit(text[i])) scan.digits += text[i++];
  if (i < end && text[i] == '.') {
    for (++i; i < end && IsDigit(text[i]); ++i, ++scan.fractionDigits) scan.digits += text[i];
  }
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent;
    if (j < end && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    const std::size_t firstDigit = j;
    while (j < end && IsDigit(text[j])) exponent += text[j++];
    if (j == firstDigit || j != end) return scan;
    scan.exponent = exponent;
    i = end;
  }
  scan.wellFormed = i == end;
  return scan;
}

// The effective decimal exponent, saturated far beyond any limit that matters.
long EffectiveExponent(const Scan& scan) {
  long exponent = 0;
  std::size_t i = 0;
  const bool negative = !scan.exponent.empty() && scan.exponent[0] == '-';
  if (!scan.exponent.empty() && !IsDigit(scan.exponent[0])) i = 1;
  for (; i < scan.exponent.size(); ++i) {
    exponent = std::min(exponent * 10 + (scan.exponent[i] - '0'), 1000000L);
  }
  return (negative ? -exponent : exponent) - scan.fractionDigits;
}

long double Expected(const Scan& scan) {
  if (scan.digits.empty()) return 0.0L;
  if (!scan.wellFormed) return std::strtold(scan.digits.c_str(), nullptr);
  std::string text = scan.digits + "e" + std::to_string(EffectiveExponent(scan));
  return std::strtold(text.c_str(), nullptr);
}

[[noreturn]] void Fail(std::string_view text, const char* what, long double expected, double got) {
  std::fprintf(stderr, "ReadNumber(\"%.*s\"): %s; expected %.21Lg, got %.17g\n",
               static_cast<int>(text.size()), text.data(), what, expected, got);
  std::abort();
}

void CheckClean(std::string_view text, const Scan& scan, double read) {
  const common::NumberReading reading = common::ScanNumber(text);
  const bool clean = scan.wellFormed && !scan.digits.empty();
  if (reading.clean != clean) {
    Fail(text, clean ? "clean text not called clean" : "unclean text called clean", read, read);
  }
}

void Check(std::string_view text) {
  const Scan scan = ScanText(text);
  // Digits times a power of ten of 5120 or more read as infinity whatever the digits are.
  const bool infinite = scan.wellFormed && EffectiveExponent(scan) >= 5120;
  const long double expected = infinite ? HUGE_VALL : Expected(scan);
  const long double limit = DBL_MAX;
  const bool surelyOverflows = !infinite && expected > limit * (1 + kRelativeTolerance);
  const bool mayOverflow = !infinite && (expected > limit * (1 - kRelativeTolerance) ||
                                         scan.digits.size() > kDigitsInsideExtendedRange);
  double got = 0;
  try {
    got = common::ReadNumber(text);
  } catch (const common::EOverflow&) {
    if (!mayOverflow) Fail(text, "EOverflow for a value inside the double range", expected, 0);
    return;
  }
  CheckClean(text, scan, got);
  if (surelyOverflows)
    Fail(text, "no EOverflow for a value beyond the double range", expected, got);
  if (scan.digits.size() > kDigitsInsideExtendedRange) return;

  // The sign is the text's own, zeros included («-0» is negative zero); a malformed text has none.
  const bool negative = scan.wellFormed && scan.negative;
  if (std::signbit(got) != negative) Fail(text, "wrong sign", expected, got);
  const long double magnitude = std::fabs(static_cast<long double>(got));
  if (infinite) {
    if (!std::isinf(got)) Fail(text, "not infinite", expected, got);
    return;
  }
  if (!scan.wellFormed && got != std::floor(got))
    Fail(text, "malformed but not whole", expected, got);
  const long double error = std::fabs(magnitude - expected);
  if (error > expected * kRelativeTolerance + 2 * static_cast<long double>(DBL_TRUE_MIN)) {
    Fail(text, "wrong value", expected, got);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
