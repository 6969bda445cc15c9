#include "common/cp1251.h"

#include <array>
#include <cstdint>

namespace common::cp1251 {
namespace {

// The upper half, 0x80 to 0xFF; the lower half is ASCII and maps to itself.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0: А to я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Byte of every UTF-16 code unit, or -1 where the code page has no character.
const std::array<std::int16_t, 0x10000>& ByteOf() {
  static const std::array<std::int16_t, 0x10000> table = [] {
    std::array<std::int16_t, 0x10000> bytes;
    bytes.fill(-1);
    for (int byte = 0; byte < 0x100; ++byte)
      bytes[ToUnicode(static_cast<unsigned char>(byte))] = static_cast<std::int16_t>(byte);
    return bytes;
  }();
  return table;
}

}  // namespace

char16_t ToUnicode(unsigned char byte) {
  return byte < 0x80 ? byte : kUpperHalf[byte - 0x80];
}

std::optional<unsigned char> FromUnicode(char16_t unit) {
  const std::int16_t byte = ByteOf()[unit];
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

std::u16string Decode(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text.push_back(ToUnicode(static_cast<unsigned char>(byte)));
  return text;
}

std::string Encode(std::u16string_view text) {
  // Written in place through the table: a 10 MB history is encoded in a few milliseconds.
  const std::array<std::int16_t, 0x10000>& byteOf = ByteOf();
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (pair) ++i;
    const std::int16_t byte = byteOf[unit];
    bytes[length++] = byte < 0 ? '?' : static_cast<char>(byte);
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace common::cp1251
