// LibString memory: header layout, capacity rule, growth, block replacement
// and what each replacement keeps of the header.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "string/BlockRules.h"
#include "string/LibString.h"

namespace {

// Counts only the character area; the 44 header bytes in front of it are not part of
// nBufferLength.
int Area(const LibString& s) { return s.GetHeader()->nBufferLength; }

TEST(LibStringMemory, HeaderSitsRightBeforeTheCharacters) {
  EXPECT_EQ(offsetof(LibStringHeader, nStringLength), 0u);
  EXPECT_EQ(offsetof(LibStringHeader, nBufferLength), 4u);
  EXPECT_EQ(offsetof(LibStringHeader, nReserved), 8u);
  EXPECT_EQ(offsetof(LibStringHeader, nLocaleId), 12u);
  EXPECT_EQ(offsetof(LibStringHeader, reserved), 16u);
  // The object is a lone pointer to the characters, so the header can only be found by stepping
  // back a fixed distance from it.
  static_assert(sizeof(LibString) == sizeof(char*));

  LibString s("abc");
  // The distance is 16 bytes of named fields plus 28 reserved ones; changing either moves every
  // header lookup.
  EXPECT_EQ(reinterpret_cast<const char*>(s.GetHeader()), s.GetText() - 44);
  EXPECT_EQ(s.GetHeader(s.GetText()), s.GetHeader());
  EXPECT_EQ(s.GetHeader()->nStringLength, 3);
  EXPECT_EQ(s.GetHeader()->nReserved, 0);
}

TEST(LibStringMemory, DefaultStringIsEmptyOnTheSmallestArea) {
  LibString s;
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(Area(s), 4);
  EXPECT_EQ(s.GetLocale(), 0u);
  EXPECT_STREQ(s.GetText(), "");
}

// For 6 characters, 6 + 2 = 8 is already a multiple of four; for 7, 9 rounds up to 12. The table
// sits on both sides of such steps.
TEST(LibStringMemory, AreaIsTwoMoreThanTheCharactersRoundedUpToFour) {
  const struct {
    int characters;
    int area;
  } cases[] = {{0, 4},  {1, 4},   {2, 4},     {3, 8},    {6, 8},
               {7, 12}, {10, 12}, {255, 260}, {256, 260}};
  LibString s;
  // The locale is the second argument shifted left by 10 bits, joined with the first: 1 * 1024 +
  // 25 = 1049, or 0x0419.
  s.SetLocale(25, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.characters);
    EXPECT_TRUE(s.AllocBuffer(c.characters, true));
    EXPECT_EQ(Area(s), c.area);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetLocale(), 0u);  // a new block has a zero header
    s.SetLength(0);
  }
}

TEST(LibStringMemory, AllocBufferWithoutReleaseLeavesTheOldBlockToTheCaller) {
  LibString s("abc");
  // Taken before the call, because afterwards the string points at the new block and this is the
  // only way left to reach the old one.
  char* old = const_cast<char*>(s.GetText());
  EXPECT_TRUE(s.AllocBuffer(3, false));
  EXPECT_NE(s.GetText(), old);
  EXPECT_STREQ(old, "abc");  // still readable: not released
  LibString::FreeBuffer(old);
  LibString::FreeBuffer(nullptr);
  s.SetLength(0);
}

// An append stays in place while the characters and their terminator fit: "abc" needs exactly 4
// bytes. The fourth character needs 5, so the area becomes 2 x 4 + 2 = 10, rounded up to 12.
TEST(LibStringMemory, AppendingGrowsOnlyWhenTheAreaIsFull) {
  LibString s;
  s += "abc";
  EXPECT_EQ(Area(s), 4);
  s += 'd';
  EXPECT_EQ(Area(s), 12);  // room for twice the new length
  EXPECT_STREQ(s.GetText(), "abcd");
  // The result tells whether the area was enlarged: 4 + 7 characters and a terminator fill the 12
  // bytes exactly, while 4 + 8 need 13.
  EXPECT_FALSE(s.GrowBy(7));
  EXPECT_TRUE(s.GrowBy(8));
  EXPECT_EQ(Area(s), 28);  // 2 x (4 + 8) + 2, rounded up
  EXPECT_EQ(memcmp(s.GetText(), "abcd", 4), 0);
  s.SetLength(4);
}

// Under the doubling rule the areas run 4, 12, 28, 60 and so on to 131068, which takes 14 growths;
// growth by a fixed step would break the limit of 20.
TEST(LibStringMemory, ManyAppendsReallocateOnlyLogarithmically) {
  LibString s;
  const char* block = s.GetText();
  int reallocations = 0;
  for (int i = 0; i < 100000; ++i) {
    s += 'x';
    if (s.GetText() != block) ++reallocations;
    block = s.GetText();
  }
  EXPECT_EQ(s.GetLength(), 100000);
  EXPECT_LE(reallocations, 20);
}

// The quick class comparison agrees with the class sizes themselves, on
// every area near a class boundary.
TEST(LibStringMemory, SameBlockClassAgreesWithBlockBytes) {
  std::vector<long long> areas;
  for (long long bytes = 64; bytes <= (1LL << 23); bytes *= 2) {
    // Areas are multiples of four, hence the step. Around 64 bytes this gives areas 12 to 28, that
    // is, blocks of 56 to 72 bytes with the 44-byte header.
    for (long long delta = -8; delta <= 8; delta += 4)
      if (bytes + delta - 44 > 0) areas.push_back(bytes + delta - 44);
  }
  for (const long long a : areas) {
    for (const long long b : areas) {
      SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
      EXPECT_EQ(SameBlockClass(a, b), BlockBytes(a) == BlockBytes(b));
    }
  }
}

// Rebuilding operations may keep a block whose size class has room for the
// result; whatever they keep, the area, the characters and the locale must
// be those of a fresh block. Lengths go up and down within a class and
// across classes; AddressSanitizer catches a block kept without room.
TEST(LibStringMemory, AKeptBlockShowsTheAreaOfAFreshOne) {
  const int lengths[] = {108, 100, 112, 3, 1, 7, 255, 256, 300, 1000,
                         990, 4100, 4164, 5000, 5, 40, 33, 36};
  // Restates the capacity rule independently of the class: 108 characters give (108 + 5) & ~3 =
  // 112.
  auto area = [](long long n) { return static_cast<int>((n + 2 + 3) & ~3); };
  LibString s;
  s.SetLocale(25, 1);
  for (const int n : lengths) {
    SCOPED_TRACE(n);
    std::string text(static_cast<size_t>(n), '.');
    // Letters only, so the digits inserted below occur once and each Replace must return 1.
    for (int i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
    s.Assign(text.data(), n);
    EXPECT_EQ(std::string(s.GetText(), s.GetLength()), text);
    EXPECT_EQ(Area(s), area(n));
    s.Insert(0, n / 2, "12345678");
    text.insert(static_cast<size_t>(n / 2), "12345678");
    EXPECT_EQ(std::string(s.GetText(), s.GetLength()), text);
    EXPECT_EQ(Area(s), area(n + 8));
    EXPECT_EQ(s.Replace("1234", "<1234>"), 1);
    EXPECT_EQ(Area(s), area(n + 10));
    // Ten characters become one, so n + 10 shrinks to n + 1, and the reported area must shrink
    // with it even if the block is kept.
    EXPECT_EQ(s.Replace("<1234>5678", "-"), 1);
    EXPECT_EQ(Area(s), area(n + 1));
    EXPECT_EQ(s.GetLocale(), 0x0419u);
  }
  s.Format("%d", 12345);
  EXPECT_EQ(std::string(s.GetText()), "12345");
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  s.Empty();
  EXPECT_EQ(Area(s), 4);
  EXPECT_EQ(s.GetLocale(), 0u);
}

// Two characters would fit in the existing area of 12, yet a new block is made; unlike
// AllocBuffer, the locale is carried over.
TEST(LibStringMemory, PrepareBufferAlwaysReplacesAndKeepsTheLocale) {
  LibString s("abcdefgh");
  s.SetLocale(25, 1);
  const char* before = s.GetText();
  EXPECT_TRUE(s.PrepareBuffer(2));
  EXPECT_NE(s.GetText(), before);
  EXPECT_EQ(Area(s), 4);
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  s.SetLength(0);
}

TEST(LibStringMemory, ReplaceBufferCopiesBytesOntoAZeroHeader) {
  LibString s("old");
  s.SetLocale(25, 1);
  EXPECT_FALSE(s.ReplaceBuffer(nullptr, 3));
  EXPECT_STREQ(s.GetText(), "old");
  EXPECT_EQ(s.GetLocale(), 0x0419u);

  EXPECT_TRUE(s.ReplaceBuffer("a\0bc", 3));
  s.SetLength(3);
  // Four bytes are compared to cover both the zero inside the text and the terminator after it.
  EXPECT_EQ(memcmp(s.GetText(), "a\0b", 4), 0);
  EXPECT_EQ(s.GetLocale(), 0u);

  // The source lies inside the block being replaced, so its bytes must be copied before that block
  // is released.
  EXPECT_TRUE(s.ReplaceBuffer(s.GetText() + 2, 1));  // its own tail
  s.SetLength(1);
  EXPECT_STREQ(s.GetText(), "b");
}

TEST(LibStringMemory, CopyHeaderExtrasTakesBytes8To43) {
  LibString source;
  source.SetLocale(9, 2);
  // Index 27 is the last reserved byte, at offset 16 + 27 = 43, so a copy that stops short is
  // noticed.
  source.GetHeader()->reserved[27] = 7;
  LibString target("xyz");
  target.CopyHeaderExtras(source.GetText());
  EXPECT_EQ(target.GetLocale(), 0x0809u);
  EXPECT_EQ(target.GetHeader()->reserved[27], 7);
  EXPECT_EQ(target.GetLength(), 3);  // lengths are not extras
  EXPECT_EQ(Area(target), 8);
  source.GetHeader()->reserved[27] = 0;
}

// Growth and assigning non-empty text keep the locale; a copy-constructed string, assigning "" and
// Empty give zero.
TEST(LibStringMemory, LocaleFollowsTheBlockRules) {
  EXPECT_EQ(LibString(LibString::kRussianLocale).GetLocale(), 0x0419u);
  LibString s;
  s.SetLocale(25, 1);
  EXPECT_EQ(s.GetLocale(), 1049u);
  s += "grow beyond the first area";
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  s = "non-empty";
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  EXPECT_EQ(LibString(s).GetLocale(), 0u);
  s = "";
  EXPECT_EQ(s.GetLocale(), 0u);
  s.SetLocale(25, 1);
  s.Empty();
  EXPECT_EQ(s.GetLocale(), 0u);
  s.SetLocale(9, 2);
  EXPECT_EQ(s.GetLocale(), 0x0809u);
  // The parts must be joined by OR before the cut to 16 bits: adding them would give 0xFBFF.
  s.SetLocale(0xFFFF, 0xFFFF);  // kept to 16 bits
  EXPECT_EQ(s.GetLocale(), 0xFFFFu);
}

TEST(LibStringMemory, SafeLengthAndHashText) {
  EXPECT_EQ(SafeLength(nullptr), 0);
  EXPECT_EQ(SafeLength("abc"), 3);
  // Each step multiplies the hash so far by 33 and adds the next byte as a signed value, so "ab"
  // gives 97 * 33 + 98 = 3299. Null hashes like empty text.
  const struct {
    const char* text;
    int32_t hash;
  } cases[] = {
      {"", 0},
      {nullptr, 0},
      {"a", 97},
      {"ab", 97 * 33 + 98},
      {"\xFF", -1},  // bytes above 0x7F count as negative
      {"\x80"
       "a",
       -128 * 33 + 97},
      {"zzzzzzzzz", -278378166},  // wraps in 32 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
    EXPECT_EQ(HashText(c.text), c.hash);
  }
}

TEST(LibStringMemory, SizesBeyondThe32BitFieldsFailAsOutOfMemory) {
  LibString s("keep");
  // The size has to be worked out in more than 32 bits, as INT_MAX + 2 overflows an int. The throw
  // must come before the old block is released, although release is requested.
  EXPECT_THROW(s.AllocBuffer(INT_MAX, true), std::bad_alloc);
  EXPECT_STREQ(s.GetText(), "keep");
  EXPECT_THROW(s.GrowBy(INT_MAX), std::bad_alloc);
  EXPECT_STREQ(s.GetText(), "keep");
  EXPECT_EQ(s.GetLength(), 4);
}

}  // namespace
