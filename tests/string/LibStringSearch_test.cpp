// LibString searches, counts and comparisons, and FindClassInText.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "charset/AsciiCase.h"

#include "string/LibString.h"
#include "charset/CharClass.h"

namespace {

// Fixes what LibString's searches, counts and comparisons return, mostly through tables whose rows
// each make one call, with -1 for no match. The later tests replace fixed answers with a
// reference: a seeded random run holds Compare against CompareNoCaseAscii, and StartsWith and
// EndsWith against Compare on Left and Right slices. On Unix a last test puts a text directly
// before an unreadable page. Each test builds its own strings, so their order does not matter.
TEST(LibStringSearch, FindAndReverseFindOfACharacter) {
  const struct {
    const char* text;
    char ch;
    // A negative start counts as 0, not from the end: from -7 the first 'b' of "abcb" is still
    // found at 1.
    int start;
    int found;
  } cases[] = {
      {"abcb", 'b', 2, 3},        {"abcb", 'b', 4, -1}, {"abcb", 'b', -7, 1},
      {"abcb", 'z', 0, -1},       {"abcb", '\0', 0, 4}, {"", '\0', 0, -1},
      {"\xE0\xFF", '\xFF', 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.start);
    EXPECT_EQ(LibString(c.text).Find(c.ch, c.start), c.found);
  }
  const LibString s("abcb");
  EXPECT_EQ(s.ReverseFind('b'), 3);
  EXPECT_EQ(s.ReverseFind('z'), -1);
  EXPECT_EQ(s.ReverseFind('\0'), 4);
  // On an empty string the two directions differ: ReverseFind gives the terminator's place, 0,
  // while Find('\0') in the table above gives -1.
  EXPECT_EQ(LibString().ReverseFind('\0'), 0);
}

TEST(LibStringSearch, SearchesStopAtANulInsideTheString) {
  LibString s;
  // The explicit length stores all five bytes; the 'b' at index 4 lies behind the NUL, so the
  // calls below must not see it.
  s.Assign("ab\0cb", 5);
  EXPECT_EQ(s.Find('c'), -1);
  EXPECT_EQ(s.ReverseFind('b'), 1);
  EXPECT_EQ(s.FindText("cb"), -1);
  EXPECT_EQ(s.CountChar('b'), 1);
  EXPECT_EQ(s.Compare("ab", true), 0);
}

TEST(LibStringSearch, FindText) {
  const struct {
    const char* text;
    const char* pattern;
    // A start equal to the length is still valid: the empty pattern matches there, at 3 in "abc",
    // but not at 4. A null pattern matches nowhere, unlike an empty one.
    int start;
    int found;
  } cases[] = {
      {"abcabc", "bc", 0, 1},  {"abcabc", "bc", 2, 4}, {"abcabc", "bc", -3, 1},
      {"abcabc", "bd", 0, -1}, {"abc", "", 3, 3},      {"abc", "", 4, -1},
      {"abc", nullptr, 0, -1}, {"abc", "abcd", 0, -1}, {"", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.start);
    EXPECT_EQ(LibString(c.text).FindText(c.pattern, c.start), c.found);
  }
}

TEST(LibStringSearch, ReverseSearchesFindTheLastMatch) {
  const LibString aaa("aaa");
  EXPECT_EQ(aaa.ReverseFindText("aa"), 1);  // matches may overlap
  // The empty pattern's last match is at the end, so the result is the length.
  EXPECT_EQ(aaa.ReverseFindText(""), 3);
  EXPECT_EQ(aaa.ReverseFindText("b"), -1);
  EXPECT_EQ(aaa.ReverseFindText(nullptr), -1);

  const LibString s("ab 12 cd");
  EXPECT_EQ(s.ReverseFindClass(CLASS_DEC), 4);
  // CLASS_INVERT asks for a character outside the named classes; from the end, 'd' and 'c' are
  // letters, so the space at 5 is the answer.
  EXPECT_EQ(s.ReverseFindClass(CLASS_ALPHA | CLASS_INVERT), 5);
  EXPECT_EQ(s.ReverseFindClass(CLASS_RUS), -1);
}

TEST(LibStringSearch, FindOneOf) {
  const LibString s("path\\to/file");
  // Any character of the set will do, and the earliest in the text wins: the backslash at 4 comes
  // before the slash at 7, whatever their order in the set.
  EXPECT_EQ(s.FindOneOf("/\\"), 4);
  EXPECT_EQ(s.FindOneOf("xyz"), -1);
  EXPECT_EQ(s.FindOneOf(""), -1);
  EXPECT_EQ(s.FindOneOf(nullptr), -1);
}

TEST(LibStringSearch, FindClassWithPlainAndInvertedMasks) {
  const struct {
    const char* text;
    uint32_t mask;
    int start;
    int found;
  } cases[] = {
      {"  \tname", CLASS_SPACE | CLASS_INVERT, 0, 3},
      {"ab1c2", CLASS_DEC, 0, 2},
      {"ab1c2", CLASS_DEC, 3, 4},
      {"ab1c2", CLASS_DEC, -4, 2},
      {"ab1c2", CLASS_DEC, 5, -1},
      {"ab1c2", CLASS_ALPHA | CLASS_DEC | CLASS_INVERT, 0, -1},
      {"x\xE0y", CLASS_RUS, 0, 1},
      {"", CLASS_SPACE | CLASS_INVERT, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.mask);
    EXPECT_EQ(LibString(c.text).FindClass(c.mask, c.start), c.found);
  }
}

TEST(LibStringSearch, FindClassInText) {
  const char* text = "key = \"v\"";
  EXPECT_EQ(FindClassInText(text, CLASS_OP), text + 4);
  EXPECT_EQ(FindClassInText(text, CLASS_ALPHA | CLASS_INVERT), text + 3);
  // The terminator is not part of the text, even for "[:eot:]".
  EXPECT_EQ(FindClassInText(text, CLASS_EOT), nullptr);
  EXPECT_EQ(FindClassInText(nullptr, CLASS_SPACE), nullptr);
}

TEST(LibStringSearch, CountCharAndCountText) {
  const LibString s("aaaa");
  EXPECT_EQ(s.CountChar('a'), 4);
  // The terminator is not counted, although Find('\0') can find it.
  EXPECT_EQ(s.CountChar('\0'), 0);
  EXPECT_EQ(s.CountText("aa"), 2);  // non-overlapping
  // Counting goes on after the whole match: once "aaa" is taken at 0 only one 'a' is left, so the
  // overlapping match at 1 does not count.
  EXPECT_EQ(s.CountText("aaa"), 1);
  EXPECT_EQ(s.CountText("b"), 0);
  EXPECT_EQ(s.CountText(""), 0);
  EXPECT_EQ(s.CountText(nullptr), 0);
  EXPECT_EQ(LibString("a,b,,c").CountText(","), 3);
}

// Reduces a result to -1, 0 or 1, so that the table below fixes only the order and not the size of
// the number Compare returns.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(LibStringSearch, Compare) {
  const struct {
    const char* left;
    const char* right;
    bool caseSensitive;
    // The '_' and '[' rows depend on folding to lower case: both lie between 'Z' (0x5A) and 'a'
    // (0x61), so folding to upper case would turn their signs round.
    int sign;
  } cases[] = {
      {"ABC", "abc", false, 0},    {"ABC", "abc", true, -1},
      {"abc", "abd", false, -1},   {"abc", "ab", true, 1},
      {"", "", true, 0},           {"a", nullptr, true, 1},
      {"\xC0", "\xE0", false, -1},  // only A-Z fold
      {"\xE0", "a", true, 1},       // bytes compare unsigned
      {"_", "a", false, -1},        // '_' < 'a' once 'A'..'Z' fold
      {"[", "a", false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.caseSensitive);
    EXPECT_EQ(Sign(LibString(c.left).Compare(c.right, c.caseSensitive)),
              c.sign);
  }
  EXPECT_EQ(LibString("abc").CompareExact("abc"), 0);
  EXPECT_NE(LibString("abc").CompareExact("ABC"), 0);
}

TEST(LibStringSearch, DiffersComparesTheCTexts) {
  const LibString abc("abc");
  LibString withNul;
  withNul.Assign("abc\0x", 5);
  EXPECT_EQ(abc.Differs("abc"), 0);
  // The answer is a flag, not an order: "abc" sorts before "abd", yet the result is 1.
  EXPECT_EQ(abc.Differs("abd"), 1);
  EXPECT_EQ(abc.Differs(withNul), 0);  // equal as C texts
  EXPECT_EQ(LibString().Differs(static_cast<const char*>(nullptr)), 0);
  EXPECT_FALSE(abc != LibString("abc"));
  EXPECT_TRUE(abc != LibString("ABC"));
}

TEST(LibStringSearch, StartsWithAndEndsWith) {
  const LibString s("Header.h");
  EXPECT_TRUE(s.StartsWith("Head"));
  EXPECT_FALSE(s.StartsWith("head"));
  EXPECT_TRUE(s.StartsWith("head", false));
  EXPECT_TRUE(s.StartsWith(""));
  EXPECT_TRUE(s.StartsWith(nullptr));
  // All eight characters of the text match here, but the prefix has ten, so a prefix longer than
  // the text must fail.
  EXPECT_FALSE(s.StartsWith("Header.hpp"));
  EXPECT_TRUE(s.EndsWith(".h"));
  EXPECT_TRUE(s.EndsWith(".H", false));
  EXPECT_FALSE(s.EndsWith(".H"));
  EXPECT_TRUE(s.EndsWith(nullptr));
  EXPECT_FALSE(s.EndsWith("a Header.h"));
}

}  // namespace

namespace {

// Short random texts over a few bytes that matter to the comparisons: both
// cases of a letter, the bytes beside 'A'-'Z' and 'a'-'z', a Cyrillic pair,
// and a NUL.
std::string RandomText(std::mt19937& random, size_t maxLength) {
  // Listed as single characters so that sizeof gives exactly 12; a string literal would add a
  // second NUL and make cut texts more frequent.
  static constexpr char kBytes[] = {'a', 'A', 'z', 'Z', '@', '[', '`', '{',
                                    '\xE0', '\xC0', 'b', '\0'};
  std::string text(random() % (maxLength + 1), ' ');
  for (char& ch : text) ch = kBytes[random() % sizeof kBytes];
  return text;
}

}  // namespace

// The word-at-a-time comparisons agree with a byte-by-byte reading of the C
// texts, at every length around the word size and with NULs inside.
TEST(LibStringSearch, ComparisonsAgreeWithByteWiseReference) {
  // The fixed seed repeats the same texts in every run, so a failure can be reproduced.
  std::mt19937 random(20261217);
  for (int round = 0; round < 40000; ++round) {
    // Texts of up to 20 bytes, then of up to 70 (several 16-byte blocks).
    const size_t maxLength = round < 20000 ? 20 : 70;
    std::string left = RandomText(random, maxLength);
    std::string right = RandomText(random, maxLength);
    // Half the rounds take a prefix of left, from empty to whole; independent texts mostly differ
    // within a few bytes and would seldom carry a comparison past its first block.
    if (random() % 2 != 0) right = left.substr(0, random() % (left.size() + 1));
    if (random() % 2 != 0) {  // the same letters in the other case
      for (char& ch : right) {
        // Setting bit 0x20 maps both cases to lower case, and the range test then lets only
        // letters through: '@' (0x40) becomes 0x60, just below 'a', and stays unchanged.
        if ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z') ch ^= 0x20;
      }
    }
    const std::string rightC = right.c_str();  // what a C text can carry
    LibString s;
    s.Assign(left.data(), static_cast<int>(left.size()));
    SCOPED_TRACE(testing::PrintToString(left) + " vs " +
                 testing::PrintToString(rightC));
    // The exact values must agree here, not only their signs.
    EXPECT_EQ(s.Compare(rightC.c_str(), false),
              CompareNoCaseAscii(left.c_str(), rightC.c_str()));
    // Left and Right cut to the stored length, so when rightC is longer, the slice is too short to
    // compare equal and the expected answer is false.
    const LibString head = s.Left(static_cast<int>(rightC.size()));
    const LibString tail = s.Right(static_cast<int>(rightC.size()));
    for (const bool caseSensitive : {true, false}) {
      EXPECT_EQ(s.StartsWith(rightC.c_str(), caseSensitive),
                head.Compare(rightC.c_str(), caseSensitive) == 0);
      EXPECT_EQ(s.EndsWith(rightC.c_str(), caseSensitive),
                tail.Compare(rightC.c_str(), caseSensitive) == 0);
    }
  }
}

#ifdef __unix__
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A text that ends right before a page no one may read: a comparison that
// loads a byte past the text's NUL there crashes.
TEST(LibStringSearch, CompareReadsNoFurtherThanTheText) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* area = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(area, MAP_FAILED);
  // The first byte of the second page, which the next call closes to all access; the first page
  // stays writable for the text.
  char* const guard = static_cast<char*>(area) + page;
  ASSERT_EQ(mprotect(guard, page, PROT_NONE), 0);
  const std::string long_text(64, 'q');
  // Longer than each text it meets and equal to it apart from case, so only the NUL of the right
  // text can stop the comparison.
  const LibString upper(std::string(64, 'Q').c_str());
  for (size_t length = 0; length <= 40; ++length) {
    SCOPED_TRACE(length);
    // Leaves room for length bytes and the NUL, which lands on the last readable byte; for length
    // 0 the text is that single byte.
    char* right = guard - length - 1;
    std::memcpy(right, long_text.data(), length);
    right[length] = '\0';
    EXPECT_EQ(upper.Compare(right, false) > 0, length < 64);
  }
  munmap(area, 2 * page);
}

}  // namespace
#endif
