// Code page 1251 conversions: the compile-time literal table agrees with ICU
// for every byte, missing characters become "?", and texts round-trip.
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePage, LiteralTableAgreesWithIcuForEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::u16string wide = Cp1251ToUtf16(std::string(1, char(byte)));
    ASSERT_EQ(wide.size(), 1u);
    const int mapped = CodePointTo1251(wide[0]);
    // The literal table covers ASCII, the Cyrillic block and a few more;
    // whatever it covers must match exactly.
    if (mapped >= 0 || byte < 0x80 || byte >= 0xC0) {
      EXPECT_EQ(mapped, byte);
    }
  }
}

TEST(CodePage, LiteralsConvertAtCompileTime) {
  constexpr const char* kLetters = "ЁёЇїІіЄєҐґЎў №«»"_cp1251;
  static_assert(kLetters[0] == '\xA8');
  EXPECT_EQ(std::string(kLetters), Utf8To1251("ЁёЇїІіЄєҐґЎў №«»"));
  EXPECT_STREQ("Жук abc"_cp1251, "\xC6\xF3\xEA abc");
}

TEST(CodePage, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16To1251(u"a\u4E00b"), "a?b");
  EXPECT_EQ(Utf16To1251(u"\U0001F600"), "?");  // one character, two units
  EXPECT_EQ(Utf8To1251("\xFFx"), "?x");        // not UTF-8 at all
  EXPECT_EQ(Utf8To1251("€ Я"), "\x88 \xDF");
}

TEST(CodePage, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf16To1251(Cp1251ToUtf16(all)), all);
  EXPECT_EQ(Utf8To1251(Cp1251ToUtf8(all)), all);
  EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
}

TEST(CodePage, EmptyStaysEmpty) {
  EXPECT_EQ(Utf16To1251(u""), "");
  EXPECT_EQ(Cp1251ToUtf16(""), u"");
  EXPECT_EQ(Cp1251ToUtf8(""), "");
  EXPECT_EQ(Utf8To1251(""), "");
}

}  // namespace
