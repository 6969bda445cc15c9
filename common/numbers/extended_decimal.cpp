// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers/extended_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace common {
namespace {

// The x87 extended format as x86 keeps it in memory: a 64-bit significand with its integer bit,
// then 16 bits of sign and exponent. With the exponent field 1 to 32766 the value is
// significand·2^(field - kBias), with the field 0 (subnormal or zero) significand·2^kLeastExponent.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::endian::native == std::endian::little,
              "long double is expected in the x87 extended format, little-endian");
constexpr int kBias = 16383 + 63;
constexpr int kLeastExponent = 1 - kBias;
constexpr int kLargestExponent = 32766 - kBias;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// ±significand·2^exponent.
struct Binary {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Binary Decompose(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
  const int field = signAndExponent & 0x7FFF;
  return {(signAndExponent & 0x8000) != 0, significand,
          field == 0 ? kLeastExponent : field - kBias};
}

// `exponent` within the finite range; a significand without its top bit only at the least exponent.
long double Compose(bool negative, std::uint64_t significand, int exponent) {
  const int field = (significand & kTopBit) ? exponent + kBias : 0;
  const auto signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field);
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

long double Infinity(bool negative) {
  constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
  return negative ? -kInfinity : kInfinity;
}

// A whole number of any size: words of 32 bits, the least significant first, no zero word on top.
class Natural {
 public:
  explicit Natural(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32) words_.push_back(static_cast<std::uint32_t>(value));
  }

  int BitLength() const {
    return words_.empty()
               ? 0
               : 32 * static_cast<int>(words_.size() - 1) + std::bit_width(words_.back());
  }

  // this·factor + addend.
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : words_) {
      carry += std::uint64_t{word} * factor;
      word = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }

  // this·5^n, n >= 0. A power of ten is this and a shift.
  void MultiplyByPowerOfFive(long long n) {
    static constexpr std::uint32_t kPowers[] = {1,       5,        25,        125,       625,
                                                3125,    15625,    78125,     390625,    1953125,
                                                9765625, 48828125, 244140625, 1220703125};
    for (; n >= 13; n -= 13) MultiplyAdd(kPowers[13]);
    if (n > 0) MultiplyAdd(kPowers[n]);
  }

  void ShiftLeft(long long bits) {
    if (words_.empty()) return;
    if (const int part = static_cast<int>(bits % 32); part != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& word : words_) {
        const std::uint32_t out = word >> (32 - part);
        word = word << part | carry;
        carry = out;
      }
      if (carry != 0) words_.push_back(carry);
    }
    words_.insert(words_.begin(), static_cast<std::size_t>(bits / 32), 0);
  }

  // this - other, other not larger than this.
  void Subtract(const Natural& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size() && (i < other.words_.size() || borrow); ++i) {
      const std::uint64_t taken = (i < other.words_.size() ? other.words_[i] : 0) + borrow;
      borrow = words_[i] < taken;
      words_[i] = static_cast<std::uint32_t>(words_[i] - taken);
    }
    Trim();
  }

  friend int Compare(const Natural& a, const Natural& b) {
    if (a.words_.size() != b.words_.size()) return a.words_.size() < b.words_.size() ? -1 : 1;
    for (std::size_t i = a.words_.size(); i-- > 0;) {
      if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
    }
    return 0;
  }

  // The quotient, which the caller knows to have 64 bits at most, and how the remainder compares
  // with half the divisor (-1, 0, 1).
  struct Quotient {
    std::uint64_t value;
    int remainderToHalf;
  };

  // Knuth's algorithm D in words of 32 bits: with the divisor shifted until its top bit is set,
  // the top two words of the remainder over the divisor's top word give each word of the quotient,
  // or at most two more, and its next word takes away nearly all of the excess.
  friend Quotient Divide(Natural dividend, Natural divisor) {
    // Two words of divisor at least; the same shift of both keeps the quotient.
    const int shift =
        std::countl_zero(divisor.words_.back()) + (divisor.words_.size() == 1 ? 32 : 0);
    dividend.ShiftLeft(shift);
    divisor.ShiftLeft(shift);
    const std::vector<std::uint32_t>& v = divisor.words_;
    std::vector<std::uint32_t>& u = dividend.words_;
    const std::size_t n = v.size();
    std::uint64_t quotient = 0;
    if (u.size() >= n) {
      u.push_back(0);
      constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
      for (std::size_t j = u.size() - n; j-- > 0;) {
        const std::uint64_t top = std::uint64_t{u[j + n]} << 32 | u[j + n - 1];
        std::uint64_t word = top / v[n - 1];
        std::uint64_t rest = top % v[n - 1];
        while (word >= kBase || word * v[n - 2] > (rest << 32 | u[j + n - 2])) {
          --word;
          rest += v[n - 1];
          if (rest >= kBase) break;
        }
        // u[j..j+n] -= word·v
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
          const std::uint64_t product = word * v[i];
          const std::int64_t difference =
              std::int64_t{u[i + j]} - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFF);
          u[i + j] = static_cast<std::uint32_t>(difference);
          borrow = static_cast<std::int64_t>(product >> 32) - (difference >> 32);
        }
        const std::int64_t difference = std::int64_t{u[j + n]} - borrow;
        u[j + n] = static_cast<std::uint32_t>(difference);
        if (difference < 0) {  // one too many: the divisor goes back
          --word;
          std::uint64_t carry = 0;
          for (std::size_t i = 0; i < n; ++i) {
            carry += std::uint64_t{u[i + j]} + v[i];
            u[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
          }
          u[j + n] += static_cast<std::uint32_t>(carry);
        }
        quotient = quotient << 32 | word;
      }
      dividend.Trim();
    }
    dividend.ShiftLeft(1);
    return {quotient, Compare(dividend, divisor)};
  }

 private:
  void Trim() {
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
  }

  std::vector<std::uint32_t> words_;
};

// Adds one unit of the last digit.
void RoundUp(DecimalDigits& decimal) {
  for (std::size_t i = decimal.digits.size(); i-- > 0;) {
    if (decimal.digits[i] != '9') {
      ++decimal.digits[i];
      return;
    }
    decimal.digits[i] = '0';
  }
  decimal.digits[0] = '1';  // 9.99 became 10.0
  ++decimal.exponent;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

DecimalDigits ToDecimal(long double value, int significant) {
  const Binary binary = Decompose(value);
  DecimalDigits decimal{binary.negative, std::string(significant, '0'), 0};
  if (binary.significand == 0) return decimal;

  // The value lies in [2^(bits-1), 2^bits), which gives its decimal exponent or one less.
  const int bits = std::bit_width(binary.significand) + binary.exponent;
  int exponent = static_cast<int>(std::floor((bits - 1) * 0.30102999566398119521));
  // value/10^exponent = significand·2^(binary exponent - exponent)/5^exponent = rest/unit: digit
  // by digit, each digit is how many units the rest holds, and the rest then goes on in tenths.
  Natural rest(binary.significand);
  Natural unit(1);
  (exponent >= 0 ? unit : rest).MultiplyByPowerOfFive(std::abs(exponent));
  const int twos = binary.exponent - exponent;
  (twos >= 0 ? rest : unit).ShiftLeft(std::abs(twos));
  Natural tenUnits = unit;
  tenUnits.MultiplyAdd(10);
  if (Compare(rest, tenUnits) >= 0) {
    unit = std::move(tenUnits);
    ++exponent;
  }
  decimal.exponent = exponent;

  for (char& digit : decimal.digits) {
    while (Compare(rest, unit) >= 0) {
      rest.Subtract(unit);
      ++digit;
    }
    rest.MultiplyAdd(10);
  }
  // What is left, in tenths of the last digit's unit, against the half.
  Natural half = unit;
  half.MultiplyAdd(5);
  const int beyond = Compare(rest, half);
  if (beyond > 0 || (beyond == 0 && (decimal.digits.back() - '0') % 2 != 0)) RoundUp(decimal);
  return decimal;
}

long double ToExtended(const DecimalDigits& decimal) {
  const bool negative = decimal.negative;
  const std::size_t first = decimal.digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0L : 0.0L;
  // The largest finite value is 1.19·10^4932; below half the least subnormal, 1.82·10^-4951, the
  // nearest value is zero.
  const long long leading =
      static_cast<long long>(decimal.exponent) - static_cast<long long>(first);
  if (leading > 4932) return Infinity(negative);
  if (leading < -4952) return negative ? -0.0L : 0.0L;

  // value = digits·10^scale = dividend/divisor·2^scale.
  Natural dividend;
  for (std::size_t i = first; i < decimal.digits.size(); ++i) {
    dividend.MultiplyAdd(10, static_cast<std::uint32_t>(decimal.digits[i] - '0'));
  }
  Natural divisor(1);
  const long long scale =
      static_cast<long long>(decimal.exponent) - static_cast<long long>(decimal.digits.size() - 1);
  (scale >= 0 ? dividend : divisor).MultiplyByPowerOfFive(std::abs(scale));

  // The binary exponent that leaves a quotient of 64 bits, from the lengths of the two or one
  // more; below the normal range it stays at the least, and the quotient has fewer bits.
  const int lengths = dividend.BitLength() - divisor.BitLength();
  Natural shiftedDividend = dividend;
  Natural shiftedDivisor = divisor;
  (lengths >= 0 ? shiftedDivisor : shiftedDividend).ShiftLeft(std::abs(lengths));
  const int more = Compare(shiftedDividend, shiftedDivisor) >= 0 ? 1 : 0;
  long long exponent = std::max<long long>(scale + lengths - 64 + more, kLeastExponent);
  if (exponent > kLargestExponent) return Infinity(negative);
  const long long twos = exponent - scale;  // quotient = dividend/(divisor·2^twos)
  (twos >= 0 ? divisor : dividend).ShiftLeft(std::abs(twos));

  auto [quotient, remainderToHalf] = Divide(std::move(dividend), std::move(divisor));
  if (remainderToHalf > 0 || (remainderToHalf == 0 && (quotient & 1) != 0)) {
    if (++quotient == 0) {  // rounded up to 2^64
      quotient = kTopBit;
      if (++exponent > kLargestExponent) return Infinity(negative);
    }
  }
  return Compose(negative, quotient, static_cast<int>(exponent));
}

long double ReadExtended(std::string_view text) {
  DecimalDigits decimal;
  std::size_t at = 0;
  decimal.negative = at < text.size() && text[at] == '-';
  if (decimal.negative) ++at;
  int whole = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++whole) decimal.digits += text[at];
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at) decimal.digits += text[at];
  }
  if (decimal.digits.empty()) return 0;

  // The exponent stops counting where the value is infinite or zero whatever the digits.
  constexpr int kExponentCap = 100000;
  int exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool minus = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentCap);
    }
    if (minus) exponent = -exponent;
  }
  decimal.exponent = whole - 1 + exponent;
  return ToExtended(decimal);
}

}  // namespace common
