// The code-page-1251 character-class table: class sizes, boundary members,
// relations between classes over every byte, and the inverted-mask rule.
#include "charset/CharClass.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Meant for a single bit: given a mask of several, it would count a byte once for having at least
// one of them.
int CountMembers(uint32_t classBit) {
  int count = 0;
  for (int ch = 0; ch < 256; ++ch)
    count += (CharClassTable[ch] & classBit) != 0;
  return count;
}

// True when the byte is in at least one class of the mask, not necessarily in all of them. The
// value indexes the table directly, so it must lie in 0..255.
bool Has(int ch, uint32_t classBit) {
  return (CharClassTable[ch] & classBit) != 0;
}

TEST(CharClass, EachClassHasItsNumberOfMembers) {
  struct Case {
    const char* name;
    uint32_t bit;
    int members;
  } cases[] = {
      {"punct", CLASS_PUNCT, 8},  {"op", CLASS_OP, 23},
      {"space", CLASS_SPACE, 7},  {"alpha", CLASS_ALPHA, 52},
      {"dec", CLASS_DEC, 10},     {"hex", CLASS_HEX, 22},
      {"blank", CLASS_BLANK, 5},  {"spec", CLASS_SPEC, 33},
      {"ncalp", CLASS_NCALP, 20}, {"stop", CLASS_STOP, 4},
      {"cntrl", CLASS_CNTRL, 33}, {"lower", CLASS_LOWER, 73},
      {"upper", CLASS_UPPER, 73}, {"rus", CLASS_RUS, 66},
      {"ukr", CLASS_UKR, 67},     {"oct", CLASS_OCT, 8},
      {"bin", CLASS_BIN, 2},      {"graph", CLASS_GRAPH, 94},
      {"print", CLASS_PRINT, 95}, {"eot", CLASS_EOT, 2},
      {"word", CLASS_WORD, 63},   {"eol", CLASS_EOL, 2},
      {"vowel", CLASS_VOWEL, 30}, {"consn", CLASS_CONSN, 60},
      {"brL", CLASS_BRL, 3},      {"brR", CLASS_BRR, 3},
  };
  uint32_t allBits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One set bit per constant, together with the union checked after the loop, proves that no two
    // classes share a bit: 26 rows must fill the 26 bits of 0x0F7FFFFE.
    EXPECT_EQ(std::popcount(c.bit), 1);
    EXPECT_EQ(CountMembers(c.bit), c.members);
    allBits |= c.bit;
  }
  // A new class needs a row above and its bit added here, and that bit must also leave kUnusedBits
  // in the next test.
  EXPECT_EQ(allBits, 0x0F7FFFFEu);  // bits 1-22 and 24-27
}

TEST(CharClass, EveryByteHasAClassAndNoUnusedBit) {
  // The exact complement of the union of all class bits: ~0x0F7FFFFE = 0xF0800001.
  constexpr uint32_t kUnusedBits = 0xF0800001;  // bits 0, 23, 28-31
  for (int ch = 0; ch < 256; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_NE(CharClassTable[ch], 0u);
    EXPECT_EQ(CharClassTable[ch] & kUnusedBits, 0u);
  }
}

TEST(CharClass, BoundaryMembers) {
  // Classes named in neither mask are left unchecked, so a row states only what matters at that
  // boundary. The bytes above 127 are written as int values, because a char literal such as '\xC0'
  // is negative where char is signed and would index before the table.
  struct Case {
    int ch;
    uint32_t in;   // every one of these classes
    uint32_t out;  // none of these classes
  } cases[] = {
      {0xA0, CLASS_SPACE | CLASS_BLANK, CLASS_PRINT | CLASS_SPEC},
      {0x1A, CLASS_EOT | CLASS_STOP | CLASS_CNTRL, CLASS_SPACE},
      {'\\', CLASS_PUNCT | CLASS_GRAPH, CLASS_OP},
      {'\n', CLASS_SPACE | CLASS_EOL | CLASS_STOP, CLASS_BLANK},
      {'\r', CLASS_SPACE | CLASS_EOL | CLASS_STOP, CLASS_BLANK},
      {0x00, CLASS_EOT | CLASS_STOP | CLASS_CNTRL, CLASS_SPACE},
      {0x7F, CLASS_CNTRL, CLASS_PRINT | CLASS_GRAPH},
      {' ', CLASS_PRINT | CLASS_SPACE | CLASS_BLANK, CLASS_GRAPH},
      {'_', CLASS_WORD | CLASS_GRAPH, CLASS_ALPHA | CLASS_OP},
      {'@', CLASS_OP, CLASS_PUNCT},
      {'(', CLASS_PUNCT | CLASS_BRL, CLASS_BRR | CLASS_OP},
      {'}', CLASS_PUNCT | CLASS_BRR, CLASS_BRL},
      {'7', CLASS_OCT | CLASS_DEC | CLASS_HEX | CLASS_WORD, CLASS_BIN},
      {'8', CLASS_DEC | CLASS_HEX, CLASS_OCT},
      {'f', CLASS_HEX | CLASS_ALPHA | CLASS_LOWER, CLASS_UPPER},
      {'G', CLASS_ALPHA | CLASS_UPPER, CLASS_HEX},
      {0xC0, CLASS_RUS | CLASS_UKR | CLASS_UPPER | CLASS_VOWEL, CLASS_ALPHA},
      {0xFF, CLASS_RUS | CLASS_UKR | CLASS_LOWER | CLASS_VOWEL, CLASS_ALPHA},
      {0xA8, CLASS_RUS | CLASS_UPPER | CLASS_VOWEL, CLASS_UKR},  // Ё
      {0xDA, CLASS_RUS | CLASS_UPPER,
       CLASS_VOWEL | CLASS_CONSN | CLASS_UKR},                    // Ъ
      {0xFC, CLASS_RUS | CLASS_UKR, CLASS_VOWEL | CLASS_CONSN},   // ь
      {0x92, CLASS_UKR | CLASS_SPEC, CLASS_LOWER | CLASS_UPPER},  // apostrophe
      {0xA5, CLASS_UKR | CLASS_UPPER | CLASS_CONSN, CLASS_RUS},   // Ґ
      {0xBC, CLASS_NCALP | CLASS_LOWER | CLASS_VOWEL, CLASS_CONSN},  // ј
      {0x80, CLASS_NCALP | CLASS_UPPER | CLASS_CONSN, CLASS_SPEC},   // Ђ
      {0xB9, CLASS_SPEC, CLASS_UPPER | CLASS_LOWER},                 // №
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ch);
    // Comparing with the whole mask demands every bit of it; Has() would already be satisfied by
    // one.
    EXPECT_EQ(CharClassTable[c.ch] & c.in, c.in);
    EXPECT_EQ(CharClassTable[c.ch] & c.out, 0u);
  }
}

// True when a byte of any class in `classes` is also in one of `implied`.
bool Implies(int ch, uint32_t classes, uint32_t implied) {
  // Fails only for a byte that is in `classes` but not in `implied`; a byte outside `classes`
  // passes at once. '8' is decimal but not octal, so octal implies decimal holds for it, while the
  // reverse would fail.
  return !Has(ch, classes) || Has(ch, implied);
}

// Relations between classes, checked over every byte value.
TEST(CharClass, ClassesNestAndExcludeEachOther) {
  for (int ch = 0; ch < 256; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_TRUE(Implies(ch, CLASS_BIN, CLASS_OCT));
    EXPECT_TRUE(Implies(ch, CLASS_OCT, CLASS_DEC));
    EXPECT_TRUE(Implies(ch, CLASS_DEC, CLASS_HEX));
    EXPECT_TRUE(Implies(ch, CLASS_ALNUM, CLASS_WORD));
    EXPECT_TRUE(Implies(ch, CLASS_BLANK, CLASS_SPACE));
    // With two classes on the left, a byte in either one must be a stop byte. Several classes on
    // the right, as in the vowel and consonant check below, are met by any one of them.
    EXPECT_TRUE(Implies(ch, CLASS_EOT | CLASS_EOL, CLASS_STOP));
    EXPECT_TRUE(Implies(ch, CLASS_GRAPH, CLASS_PRINT));
    EXPECT_TRUE(Implies(ch, CLASS_BRLR, CLASS_PUNCT));
    EXPECT_TRUE(
        Implies(ch, CLASS_VOWEL | CLASS_CONSN, CLASS_UPPER | CLASS_LOWER));
    EXPECT_TRUE(Implies(ch, CLASS_NCALP, CLASS_UPPER | CLASS_LOWER));
    EXPECT_FALSE(Has(ch, CLASS_UPPER) && Has(ch, CLASS_LOWER));
    EXPECT_FALSE(Has(ch, CLASS_VOWEL) && Has(ch, CLASS_CONSN));
    EXPECT_FALSE(Has(ch, CLASS_PUNCT) && Has(ch, CLASS_OP));
    EXPECT_FALSE(Has(ch, CLASS_ALPHA) && ch >= 0x80);
    // Equality tests both directions: bytes inside the range must have the class and bytes outside
    // must not. The range holds 0x7E - 0x20 + 1 = 95 values, the member count given for "print"
    // above.
    EXPECT_EQ(Has(ch, CLASS_PRINT), ch >= 0x20 && ch <= 0x7E);
    // The ch < 0x80 term also demands that no byte from 0x80 up is a symbol.
    EXPECT_EQ(Has(ch, CLASS_SYMBOL),
              ch < 0x80 && Has(ch, CLASS_GRAPH) && !Has(ch, CLASS_WORD));
  }
}

TEST(CharClass, CombinationsAreTheUnionOfTheirClasses) {
  // These literals fix bit positions, so renumbering a class breaks them even if the table is
  // renumbered with it. 0x406 is bits 1, 2 and 10, which is the symbol mask 0x6 plus bit 10; 0x480
  // is bits 7 and 10.
  EXPECT_EQ(CLASS_BRLR, 0xC000000u);
  EXPECT_EQ(CLASS_ALNUM, 0x30u);
  EXPECT_EQ(CLASS_SYMBOL, 0x6u);
  EXPECT_EQ(CLASS_DELIM, 0x406u);
  EXPECT_EQ(CLASS_SPST, 0x480u);
}

TEST(CharClass, InvertedMaskPassesExactlyTheOtherBytes) {
  // The last mask, 0, is the edge case: no byte passes it, so with CLASS_INVERT added every byte
  // must.
  const uint32_t masks[] = {CLASS_SPACE, CLASS_ALNUM, CLASS_EOT,
                            CLASS_RUS | CLASS_PUNCT, 0};
  for (uint32_t mask : masks) {
    for (int ch = 0; ch < 256; ++ch) {
      SCOPED_TRACE(testing::Message() << "mask " << mask << " byte " << ch);
      bool passes = PassesClassMask(static_cast<unsigned char>(ch), mask);
      EXPECT_EQ(passes, Has(ch, mask));
      // Two bools that differ are exact opposites, so an inverted mask of several classes passes
      // only bytes that are in none of them.
      EXPECT_NE(
          PassesClassMask(static_cast<unsigned char>(ch), mask | CLASS_INVERT),
          passes);
    }
  }
}

}  // namespace
