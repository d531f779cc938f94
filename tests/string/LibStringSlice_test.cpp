// LibString index rules, element access, slices, Keep forms and Delete.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "string/LibString.h"

namespace {

// Checks how LibString maps any index or count, up to INT_MIN and INT_MAX, onto a string. The
// clamping calls are tested by themselves first, then the slices, Keep forms and Delete, whose
// results rest on similar rules. Slices must leave their source as it was, while Keep forms and
// Delete change the object, and the locale is checked after each kind. Bytes copies by stored
// length, so a wrong length or a NUL inside shows in the comparison.
std::string Bytes(const LibString& s) {
  return std::string(s.GetText(), s.GetLength());
}

TEST(LibStringSlice, ClampIndexMovesEveryIndexIntoTheString) {
  const struct {
    const char* text;
    int index;
    int clamped;
    bool negative;
  } cases[] = {
      {"abcde", -1, 4, true},      {"abcde", -5, 0, true},
      {"abcde", -6, 0, true},      {"abcde", 5, 4, false},
      {"abcde", 7, 4, false},      {"abcde", 2, 2, false},
      {"abcde", INT_MIN, 0, true}, {"abcde", INT_MAX, 4, false},
      {"", 3, 0, false},           {"", -1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.index);
    int index = c.index;
    // The return value tells whether the index was negative before clamping; the index itself is
    // changed through the reference, hence the copy.
    EXPECT_EQ(LibString(c.text).ClampIndex(index), c.negative);
    EXPECT_EQ(index, c.clamped);
  }
}

TEST(LibStringSlice, IsIndexOutOfRangeAndClampCount) {
  const LibString s("abcde");
  // Valid indexes run from -length to length - 1, here -5 to 4; an empty string therefore has
  // none, not even 0.
  EXPECT_FALSE(s.IsIndexOutOfRange(-5));
  EXPECT_FALSE(s.IsIndexOutOfRange(4));
  EXPECT_TRUE(s.IsIndexOutOfRange(-6));
  EXPECT_TRUE(s.IsIndexOutOfRange(5));
  EXPECT_TRUE(s.IsIndexOutOfRange(INT_MIN));
  EXPECT_TRUE(LibString().IsIndexOutOfRange(0));

  const int counts[][2] = {{-3, 0}, {0, 0}, {3, 3}, {9, 5}};
  for (const auto& c : counts) {
    int count = c[0];
    // Only the length limits the count, into 0 to 5 here; no start is taken into account.
    s.ClampCount(count);
    EXPECT_EQ(count, c[1]) << c[0];
  }
}

TEST(LibStringSlice, ClampRangeRunsSignedCountsBothWays) {
  const struct {
    // A negative start gets the length added and flips the count's sign; a negative count then
    // ends at the start, inclusive. For (-1, 3) the start becomes 7 and the count -3, which covers
    // 5 to 7 and comes back as (5, 3).
    int start, count;
    int clampedStart, clampedCount;  // on "abcdefgh"
  } cases[] = {
      {2, 3, 2, 3},    // cde
      {2, -3, 0, 3},   // abc: the three ending at index 2
      {5, -3, 3, 3},   // def
      {-1, 3, 5, 3},   // fgh: a negative start reverses the count
      {-3, -2, 5, 2},  // fg
      {6, 10, 6, 2},   // gh
      {10, 2, 7, 1},   // h
      {1, -5, 0, 2},   // cut at the beginning
      {0, INT_MIN, 0, 1},
      {-1, INT_MIN, 7, 1},  // reversed: INT_MIN runs forwards
      {3, INT_MAX, 3, 5},
  };
  const LibString s("abcdefgh");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ", " << c.count);
    int start = c.start, count = c.count;
    s.ClampRange(start, count);
    EXPECT_EQ(start, c.clampedStart);
    EXPECT_EQ(count, c.clampedCount);
  }
  int start = 4, count = -9;
  LibString().ClampRange(start, count);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(count, 0);
}

TEST(LibStringSlice, ElementAccess) {
  LibString s("abc");
  EXPECT_EQ(s.At(-1), 'c');
  EXPECT_EQ(s.At(9), 'c');
  EXPECT_EQ(s.At(-9), 'a');
  // At gives a reference into the string, so writing through index -2 changes the character at 1.
  s.At(-2) = 'B';
  EXPECT_EQ(Bytes(s), "aBc");
  EXPECT_EQ(s.LastChar(), 'c');
  const LibString empty;
  EXPECT_EQ(empty.At(5), '\0');  // the terminator
  EXPECT_EQ(empty.LastChar(), '\0');
}

// Each row applies one slice to its text; the source must stay unchanged.
struct SliceCase {
  const char* text;
  const char* operation;
  // Operations with one argument ignore b; for BeforeNth, a is the number of the occurrence and b
  // the character.
  int a, b;
  const char* expected;
};

// Picks the call by name. Any name not compared here runs BeforeNth, so a new operation needs its
// own line before the last return.
LibString ApplySlice(const LibString& s, const SliceCase& c) {
  std::string op = c.operation;
  if (op == "Slice") return s.Slice(c.a, c.b);
  if (op == "Left") return s.Left(c.a);
  if (op == "Right") return s.Right(c.a);
  if (op == "Mid") return s.Mid(c.a, c.b);
  if (op == "From") return s.From(c.a);
  return s.BeforeNth(static_cast<char>(c.b), c.a);
}

TEST(LibStringSlice, SlicesFollowTheIndexModel) {
  // Slice includes both ends and is empty when the end comes before the start. A negative Left or
  // Right adds the length and passes to the other: Left(-1) of "abc" is Right(2), "bc".
  const SliceCase cases[] = {
      {"abcdef", "Slice", -3, -1, "def"},
      {"abcdef", "Slice", 2, 100, "cdef"},
      {"abcdef", "Slice", 4, 1, ""},
      {"abcdef", "Slice", 0, 5, "abcdef"},
      {"abcdef", "Slice", 100, 200, "f"},
      {"", "Slice", -4, 9, ""},
      {"abc", "Left", 10, 0, "abc"},
      {"abc", "Left", 0, 0, ""},
      {"abc", "Left", -1, 0, "bc"},
      {"abc", "Right", -1, 0, "ab"},
      {"abc", "Right", -3, 0, ""},
      {"abc", "Right", -4, 0, "bc"},  // Left -1, then Right 2
      {"abc", "Right", 2, 0, "bc"},
      {"abc", "Left", -7, 0, "bc"},      // three hand-overs: Right of 2
      {"abc", "Left", INT_MIN, 0, "c"},  // odd hand-overs: Right of 1
      {"", "Left", -2, 0, ""},
      {"", "Right", INT_MIN, 0, ""},
      {"abcdefgh", "Mid", 2, 3, "cde"},
      {"abcdefgh", "Mid", 10, 2, "h"},
      {"abcdefgh", "Mid", 2, -3, "abfgh"},     // the copy without cde
      {"abcdefgh", "Mid", -5, 2, "de"},        // start 5 - 2
      {"abcdefgh", "Mid", -1, -1, "bcdefgh"},  // start 1 - 1
      {"abcdefgh", "Mid", INT_MIN, INT_MIN, ""},
      {"abc", "From", 1, 0, "bc"},
      {"abc", "From", 3, 0, ""},
      {"abc", "From", 10, 0, ""},
      {"abc", "From", -2, 0, "ab"},
      {"abc", "From", INT_MIN, 0, "abc"},
      {"a\\b\\c", "BeforeNth", 1, '\\', "a"},
      {"a\\b\\c", "BeforeNth", 2, '\\', "a\\b"},
      {"a\\b\\c", "BeforeNth", 3, '\\', ""},
      {"a\\b\\c", "BeforeNth", 0, '\\', ""},
      {"a\\b\\c", "BeforeNth", -1, '\\', ""},
  };
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.operation << "(" << c.a << ", " << c.b
                                    << ") of " << c.text);
    LibString s(c.text);
    // Sets a locale other than 0, so that the check below can tell that a slice does not inherit
    // it.
    s.SetLocale(25, 1);
    LibString slice = ApplySlice(s, c);
    EXPECT_EQ(Bytes(slice), c.expected);
    EXPECT_EQ(slice.GetLocale(), 0u);
    EXPECT_EQ(Bytes(s), c.text);
  }
}

TEST(LibStringSlice, KeepFormsAssignTheSliceInPlace) {
  LibString s("abcdefgh");
  s.SetLocale(25, 1);
  // Each call works on what the one before left, so the order of these lines matters: KeepLeft(-1)
  // meets "bcdefg" and keeps its last five characters.
  EXPECT_EQ(Bytes(s.KeepMid(1, 6)), "bcdefg");
  EXPECT_EQ(Bytes(s.KeepLeft(-1)), "cdefg");
  EXPECT_EQ(Bytes(s.KeepRight(4)), "defg");
  EXPECT_EQ(Bytes(s.KeepFrom(2)), "fg");
  // SetLocale(25, 1) reads back as 0x0419: 25 is 0x19, and the 1 adds 0x400.
  EXPECT_EQ(s.GetLocale(), 0x0419u);  // non-empty assignment keeps it
  EXPECT_EQ(Bytes(s.KeepLeft(0)), "");
  // Emptying the string resets the locale to 0.
  EXPECT_EQ(s.GetLocale(), 0u);
}

TEST(LibStringSlice, DeleteRemovesTheClampedRangeInPlace) {
  const struct {
    // The range follows ClampRange: (-2, -9) starts at 2 and runs forwards, so "cd" goes and "ab"
    // stays.
    int start, count;
    const char* expected;  // from "abcd"
  } cases[] = {
      {0, 2, "cd"}, {-1, 1, "abc"}, {1, -5, "cd"},  {2, 0, "abcd"},
      {1, 99, "a"}, {9, 1, "abc"},  {-2, -9, "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ", " << c.count);
    LibString s("abcd");
    s.SetLocale(25, 1);
    // Kept to show that Delete works inside the same buffer: the text's address must be the same
    // afterwards.
    const char* block = s.GetText();
    s.Delete(c.start, c.count);
    EXPECT_EQ(Bytes(s), c.expected);
    EXPECT_EQ(s.GetText(), block);
    EXPECT_EQ(s.GetLocale(), 0x0419u);
  }
  LibString empty;
  EXPECT_EQ(Bytes(empty.Delete(0, 3)), "");
}

}  // namespace
