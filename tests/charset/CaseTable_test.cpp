// The code-page-1251 case mapping, swept over every byte and checked against
// the "[:upper:]" and "[:lower:]" classes of the character-class table.
#include "charset/CaseTable.h"

#include <gtest/gtest.h>

#include "charset/CharClass.h"

namespace {

TEST(CaseTable, LettersMapToTheirPartnerAndOtherBytesToThemselves) {
  for (int ch = 0; ch < 256; ++ch) {
    SCOPED_TRACE(ch);
    auto byte = static_cast<unsigned char>(ch);
    unsigned char upper = ToUpper1251(byte);
    unsigned char lower = ToLower1251(byte);
    if (CharClassTable[ch] & CLASS_LOWER) {
      EXPECT_TRUE(CharClassTable[upper] & CLASS_UPPER);
      EXPECT_EQ(ToLower1251(upper), byte);
      EXPECT_EQ(lower, byte);
    } else if (CharClassTable[ch] & CLASS_UPPER) {
      EXPECT_TRUE(CharClassTable[lower] & CLASS_LOWER);
      EXPECT_EQ(ToUpper1251(lower), byte);
      EXPECT_EQ(upper, byte);
    } else {
      EXPECT_EQ(upper, byte);
      EXPECT_EQ(lower, byte);
    }
  }
}

TEST(CaseTable, KnownPairs) {
  const unsigned char pairs[][2] = {
      {'A', 'a'},   {'Z', 'z'}, {0xC0, 0xE0},  // А а
      {0xDF, 0xFF},                            // Я я
      {0xA8, 0xB8},                            // Ё ё
      {0xA5, 0xB4},                            // Ґ ґ
      {0xB2, 0xB3},                            // І і
      {0x81, 0x83},                            // Ѓ ѓ
      {0xA3, 0xBC},                            // Ј ј
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    EXPECT_EQ(ToUpper1251(pair[1]), pair[0]);
    EXPECT_EQ(ToLower1251(pair[0]), pair[1]);
  }
}

}  // namespace
