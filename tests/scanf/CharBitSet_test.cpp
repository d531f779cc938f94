// Byte-value sets, bracket expressions and their measure.
#include "scanf/CharBitSet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "charset/CharClass.h"

namespace {

// Checks CharBitSet by listing its members: Members asks Contains about each of the 256 byte
// values and returns those present in ascending order, so the expected lists must be ascending
// too. Those come from Range, ClassMembers, MembersWhere or a literal. The tests go from single
// bytes and ranges to parsed bracket expressions, then to BracketExprLength, which measures an
// expression, and FindClassName, which looks up a class by its bracketed name.
std::vector<int> Members(const CharBitSet& set) {
  std::vector<int> members;
  for (int value = 0; value < 256; ++value) {
    if (set.Contains(value)) members.push_back(value);
  }
  return members;
}

std::vector<int> MembersWhere(const std::function<bool(int)>& test) {
  std::vector<int> members;
  for (int value = 0; value < 256; ++value) {
    if (test(value)) members.push_back(value);
  }
  return members;
}

// One shared bit is enough to belong, so CLASS_ALPHA | CLASS_DEC gives the union of both classes.
std::vector<int> ClassMembers(uint32_t mask) {
  return MembersWhere(
      [mask](int v) { return (CharClassTable[v] & mask) != 0; });
}

// Both ends are included.
std::vector<int> Range(int lo, int hi) {
  return MembersWhere([=](int v) { return v >= lo && v <= hi; });
}

TEST(CharBitSet, AddReducesToLowByteAndRangesSpanWords) {
  CharBitSet set;
  set.Add(-1);     // a signed char 0xFF
  set.Add(0x141);  // 'A' plus 256
  EXPECT_EQ(Members(set), (std::vector<int>{'A', 255}));
  // 0x1FF reduces to 0xFF, the member that Add(-1) put in.
  set.Remove(0x1FF);
  EXPECT_EQ(Members(set), std::vector<int>{'A'});
  // Every range, whether inside one word or across several.
  for (int lo = 0; lo < 256; ++lo) {
    // The upper end moves in steps of 7 from lo, so lo = 0 tries 0, 7, 14 and on to 252.
    for (int hi = lo; hi < 256; hi += 7) {
      CharBitSet range;
      range.AddRange(lo, hi);
      ASSERT_EQ(Members(range), Range(lo, hi)) << lo << ".." << hi;
    }
  }
  set.Fill();
  // A bit that Fill left clear would be set here and show up as a member.
  set.Invert();
  EXPECT_TRUE(Members(set).empty());
}

TEST(CharBitSet, AddClassHonoursInvertedMasks) {
  CharBitSet set;
  // The inverted mask adds the values outside the class: 256 less the ten digits, or 246.
  set.AddClass(CLASS_DEC | CLASS_INVERT);
  EXPECT_EQ(Members(set),
            MembersWhere([](int v) { return v < '0' || v > '9'; }));
}

TEST(CharBitSet, ParseBuildsTheExpressionsSet) {
  // clang-format off
  const struct {
    const char* expression;
    // A range with an open end runs to the limit, so [-a] starts at 0 and [a-] ends at 255, and a
    // reversed range such as [z-a] is read as a-z. The escape \101 is decimal: 101 is 'e', where
    // octal would give 'A'. An unknown class name counts as plain characters, so [[:nosuch:]]
    // holds its letters, the colon and both brackets.
    std::vector<int> members;
  } cases[] = {
      {"[a-z]", Range('a', 'z')},
      {"[^a-z]", MembersWhere([](int v) { return v < 'a' || v > 'z'; })},
      {"[]", Range(0, 255)},
      {"[-]", Range(0, 255)},
      {"[^]", {}},
      {"[^-]", {}},
      {"[[:digit:][:alpha:]_]", ClassMembers(CLASS_WORD)},
      {"[[:alnum:]]", ClassMembers(CLASS_ALPHA | CLASS_DEC)},
      {"[[:spst:]]", {0x00, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1A, ' ', 0xA0}},
      {"[[:nosuch:]]", {':', '[', ']', 'c', 'h', 'n', 'o', 's', 'u'}},
      {"[-a]", Range(0, 'a')},
      {"[a-]", Range('a', 255)},
      {"[z-a]", Range('a', 'z')},
      {"[\xE0-\xFF]", Range(0xE0, 0xFF)},  // the Russian lower-case letters
      {"[a-\xFF]", Range('a', 0xFF)},      // ranges compare bytes unsigned
      {"[\\]]", {']'}},
      {"[a\\-z]", {'-', 'a', 'z'}},
      {"[\\x41\\n\\101]", {'\n', 'A', 'e'}},
      {"[\\x30-\\x32]", Range('0', '2')},
      {"[[:brL:][:brR:]]", ClassMembers(CLASS_BRLR)},
      {"abc", {'a', 'b', 'c'}},  // brackets are optional
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    CharBitSet set;
    set.Add('#');  // stale members must go
    // The result is the number of characters read, here the whole text.
    EXPECT_EQ(set.Parse(c.expression), static_cast<int>(strlen(c.expression)));
    EXPECT_EQ(Members(set), c.members);
  }
}

// The one-pass reader of plain expressions against Parse, on every bracket
// expression of up to five body characters from an alphabet of the
// characters that mean something in one.
TEST(CharBitSet, ParsePlainAgreesWithParse) {
  // Nine characters, so the five rounds build 9 + 81 + 729 + 6561 + 59049 = 66429 bodies.
  const std::string alphabet = "az-^~][:\\";
  int plain = 0;
  std::vector<std::string> bodies = {""};
  for (size_t round = 0; round < 5; ++round) {
    std::vector<std::string> longer;
    for (const std::string& body : bodies) {
      for (const char ch : alphabet) longer.push_back(body + ch);
    }
    for (const std::string& body : longer) {
      const std::string expression = "[" + body + "]";
      // An expression can close early, as [a]]b] does after 4 characters, so both readers get only
      // the measured part. A length of 0 means that it never closes.
      const int length = BracketExprLength(expression.c_str());
      if (length == 0) continue;
      CharBitSet fast;
      // False means that ParsePlain does not take this expression, so there is nothing to compare.
      // The count after the loops keeps the test from passing when nearly all were skipped.
      if (!fast.ParsePlain(expression.data(), length, true)) continue;
      ++plain;
      std::string copy = expression.substr(0, length);
      // A leading '~' must give ParsePlain the set that a leading '^' gives Parse, so the copy is
      // rewritten before the second reading.
      if (copy[1] == '~') copy[1] = '^';
      CharBitSet slow;
      slow.Parse(copy.c_str(), copy.size());
      ASSERT_EQ(Members(fast), Members(slow)) << expression;
    }
    bodies = std::move(longer);
  }
  EXPECT_GT(plain, 1000);  // the plain reader took most of them
}

TEST(CharBitSet, UkrainianClassHoldsItsLettersAndTheApostrophe) {
  CharBitSet set;
  set.Parse("[[:ukr:]]");
  // 33 letters in two cases and the apostrophe make 67.
  EXPECT_EQ(Members(set).size(), 67u);
  EXPECT_TRUE(set.Contains(0x92));
  EXPECT_FALSE(set.Contains(0xDA));  // the hard sign is Russian only
}

TEST(CharBitSet, ParseOfNothingLeavesTheSetAlone) {
  CharBitSet set;
  set.Add('x');
  // Null and empty text keep the old members, whereas a non-empty expression replaces them.
  EXPECT_EQ(set.Parse(nullptr), 0);
  EXPECT_EQ(set.Parse(""), 0);
  EXPECT_EQ(Members(set), std::vector<int>{'x'});
}

TEST(CharBitSet, LongExpressionsParse) {
  std::string expression = "[";
  // 300 class names of 9 characters, with the opening bracket and "x]", make 2703 characters.
  for (int i = 0; i < 300; ++i) expression += "[:digit:]";
  expression += "x]";
  CharBitSet set;
  EXPECT_EQ(set.Parse(expression.c_str()), static_cast<int>(expression.size()));
  std::vector<int> expected = Range('0', '9');
  expected.push_back('x');
  EXPECT_EQ(Members(set), expected);
}

TEST(BracketExprLength, MeasuresThroughTheClosingBracket) {
  // clang-format off
  const struct {
    const char* text;
    // 0 stands for no complete expression. The ']' that ends a class name does not close the
    // brackets, so [[:digit:]x] measures 12.
    int length;
  } cases[] = {
      {"[a-z]rest", 5},
      {"[[:digit:]x]", 12},
      {"[]]", 3},         // the first ']' is a member
      {"[a\\]b]", 6},     // an escaped bracket does not close
      {"[]", 2},
      {"[a]]b]", 4},
      {"[\\]]", 4},
      {"[[:nosuch:]]", 12},
      {"[abc", 0},        // unterminated
      {"[ab\x1A]", 0},    // 0x1A ends the text
      {"[:]", 0},         // ":]" never closes
      {"abc]", 0},        // no opening bracket
      {"", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BracketExprLength(c.text), c.length);
  }
  EXPECT_EQ(BracketExprLength(nullptr), 0);
}

TEST(FindClassName, MatchesWholeNamesInTableOrder) {
  for (const ClassName& entry : ClassNameTable) {
    SCOPED_TRACE(entry.name);
    const char* cursor = entry.name;
    // With 1 the cursor moves past the matched name, here to the terminator; with 0, as below, it
    // stays. An earlier entry matching only the start of this name would leave it short of the
    // end.
    EXPECT_EQ(FindClassName(&cursor, 1), entry.mask);
    EXPECT_EQ(*cursor, '\0');
  }
  const char* text = "[:brLR:]x";
  EXPECT_EQ(FindClassName(&text, 0), CLASS_BRL | CLASS_BRR);
  EXPECT_EQ(*text, '[');  // not advanced
  const char* unknown = "[:digits:]";
  EXPECT_EQ(FindClassName(&unknown, 1), 0u);
  EXPECT_EQ(*unknown, '[');
  // Without its closing ":]" even a known name is no match.
  const char* partial = "[:digit";
  EXPECT_EQ(FindClassName(&partial, 1), 0u);
}

}  // namespace
