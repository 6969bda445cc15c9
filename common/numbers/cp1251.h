// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1251 (Cyrillic) code page of the history files: every byte is one character.
//
// All 256 byte values map to Unicode and back, so any file read and written again keeps its
// bytes. The one byte the code page leaves undefined, 0x98, is taken as the C1 control U+0098.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common::cp1251 {

char16_t ToUnicode(unsigned char byte);

// The byte for a UTF-16 code unit, or nothing when the code page has no such character.
std::optional<unsigned char> FromUnicode(char16_t unit);

inline bool Holds(char16_t unit) {
  return FromUnicode(unit).has_value();
}

// Characters the code page cannot hold become "?"; a surrogate pair is one character.
std::string Encode(std::u16string_view text);

}  // namespace common::cp1251
