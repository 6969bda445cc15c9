// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace cp1251 = common::cp1251;

// All 256 bytes must decode to distinct characters the code page holds, and encoding them must
// give back the original bytes, so decoding and encoding undo each other for every byte.
TEST(Cp1251, EveryByteDecodesAndEncodesBackToItself) {
  std::string bytes;
  for (int byte = 0; byte < 0x100; ++byte) bytes += static_cast<char>(byte);
  std::u16string text;
  for (const char byte : bytes) text.push_back(cp1251::ToUnicode(static_cast<unsigned char>(byte)));
  ASSERT_EQ(text.size(), 256u);
  for (int byte = 0; byte < 0x100; ++byte) {
    EXPECT_TRUE(cp1251::Holds(text[byte])) << "byte " << byte;
    // Each pair is compared once, the later byte against every earlier one.
    for (int other = 0; other < byte; ++other) {
      ASSERT_NE(text[byte], text[other]) << "bytes " << byte << " and " << other;
    }
  }
  EXPECT_EQ(cp1251::Encode(text), bytes);
}

// Each case is checked in both directions. Per the «undefined byte» case, byte 0x98 maps to
// U+0098, which is what lets the round trip above cover every byte.
TEST(Cp1251, MapsTheCharactersOfTheCodePage) {
  struct Case {
    const char* name;
    unsigned char byte;
    char16_t unit;
  };
  const Case cases[] = {
      {"ASCII", 'A', u'A'},
      {"euro sign", 0x88, u'\u20AC'},
      {"undefined byte", 0x98, 0x0098},
      {"no-break space", 0xA0, u'\u00A0'},
      {"Ё", 0xA8, u'Ё'},
      {"numero sign", 0xB9, u'№'},
      {"А", 0xC0, u'А'},
      {"я", 0xFF, u'я'},
      {"ё", 0xB8, u'ё'},
      {"right single quotation mark", 0x92, u'\u2019'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1251::ToUnicode(c.byte), c.unit) << "case " << c.name;
    EXPECT_EQ(cp1251::FromUnicode(c.unit), c.byte) << "case " << c.name;
  }
}

// Encode turns each character the code page cannot hold into a single «?». A surrogate pair counts
// as one character, and a lone surrogate also gives one mark without swallowing the letter after
// it.
TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string expected;
  };
  const Case cases[] = {
      {"Greek", u"α=1", "?=1"},
      {"narrow no-break space", u"1\u202F000", "1?000"},
      {"a surrogate pair is one character", u"a\U0001F600b", "a?b"},
      {"a lone surrogate",
       u"a\xD800"
       u"b",
       "a?b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1251::Encode(c.text), c.expected) << "case " << c.name;
  }
}

}  // namespace
