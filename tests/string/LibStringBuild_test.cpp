// LibString construction, assignment, appending, concatenation, repetition,
// string resources and the one-character case change.
#include <gtest/gtest.h>

#include <string>

#include "platform/StringResources.h"
#include "string/LibString.h"

namespace {

// Reads the size of the character area from the header, so a test can tell what block a call left
// behind: 4 characters give 8, as (4 + 2 + 3) & ~3 does, and an empty assignment gives 4.
int Area(const LibString& s) { return s.GetHeader()->nBufferLength; }

// The exact bytes of the string, NULs inside included.
std::string Bytes(const LibString& s) {
  // The length is passed because a std::string built from the pointer alone would stop at the
  // first NUL.
  return std::string(s.GetText(), s.GetLength());
}

TEST(LibStringBuild, Constructors) {
  LibString withNul;
  withNul.Assign("a\0b", 3);
  withNul.SetLocale(25, 1);
  // The copy takes over all three bytes, the NUL included, but not the locale: the source holds
  // 0x0419, the copy 0.
  LibString copy(withNul);
  EXPECT_EQ(Bytes(copy), std::string("a\0b", 3));
  EXPECT_EQ(copy.GetLocale(), 0u);

  EXPECT_EQ(Bytes(LibString(&withNul)), std::string("a\0b", 3));
  // The cast picks the overload; a bare nullptr would fit the LibString pointer and the char
  // pointer alike.
  EXPECT_EQ(Bytes(LibString(static_cast<const LibString*>(nullptr))), "");
  EXPECT_EQ(Bytes(LibString("text")), "text");
  EXPECT_EQ(Bytes(LibString(static_cast<const char*>(nullptr))), "");
  EXPECT_EQ(Bytes(LibString('z', 3)), "zzz");
  EXPECT_EQ(Bytes(LibString('z', 0)), "");
}

TEST(LibStringBuild, CharacterOperandsAreAlwaysOneByte) {
  LibString s;
  s = '\0';
  // GetLength counts the stored NUL, while the text read as a C string ends before it and looks
  // empty.
  EXPECT_EQ(s.GetLength(), 1);
  EXPECT_STREQ(s.GetText(), "");
  s = "ab";
  s += '\0';
  EXPECT_EQ(Bytes(s), std::string("ab\0", 3));
  EXPECT_EQ(Bytes(s + '\xFF'), std::string("ab\0\xFF", 4));
  EXPECT_EQ(Bytes('\0' + LibString("x")), std::string("\0x", 2));
}

TEST(LibStringBuild, AssigningNothingEmptiesAndResetsTheLocale) {
  const struct {
    const char* name;
    const char* text;
    int n;
  } cases[] = {
      {"n = 0", "abc", 0}, {"null text", nullptr, 3}, {"empty", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibString s("before");
    // The old text and the locale give Assign something to clear; without them a call that did
    // nothing could pass.
    s.SetLocale(25, 1);
    s.Assign(c.text, c.n);
    EXPECT_EQ(Bytes(s), "");
    EXPECT_EQ(Area(s), 4);
    EXPECT_EQ(s.GetLocale(), 0u);
  }
}

// The style matters only for a null text: 1 to 3 pick a word to store, 0 and 4 leave the string
// empty. A real text is stored as it is, so "abc" with style 2 stays "abc".
TEST(LibStringBuild, AssignOrNullRebuildsOnAZeroHeader) {
  const struct {
    const char* text;
    int style;
    const char* expected;
  } cases[] = {
      {nullptr, 0, ""},     {nullptr, 1, "<null>"}, {nullptr, 2, "NULL"},
      {nullptr, 3, "null"}, {nullptr, 4, ""},       {"abc", 2, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    LibString s("before");
    s.SetLocale(25, 1);
    s.AssignOrNull(c.text, c.style);
    EXPECT_EQ(Bytes(s), c.expected);
    EXPECT_EQ(s.GetLocale(), 0u);
  }
  LibString own("self");
  // The source is the string's own buffer, so its bytes must be taken before the header and text
  // are rebuilt.
  own.AssignOrNull(own.GetText(), 0);
  EXPECT_EQ(Bytes(own), "self");
}

TEST(LibStringBuild, AssignCharsAndAssignRepeated) {
  LibString s;
  s.AssignChars('x', 4);
  EXPECT_EQ(Bytes(s), "xxxx");
  EXPECT_EQ(Area(s), 8);

  const struct {
    const char* before;
    const char* text;
    int count;
    const char* expected;
  } cases[] = {
      {"", "ab", 3, "ababab"},
      {"xyz", "", 3, "xyz"},  // an empty text leaves the string alone
      {"xyz", nullptr, 3, "xyz"},
      {"xyz", "ab", 0, ""},
  };
  for (const auto& c : cases) {
    // A gtest Message prints a null char pointer as "(null)"; joining it to a std::string would be
    // undefined.
    SCOPED_TRACE(testing::Message() << c.text << " x " << c.count);
    LibString target(c.before);
    target.AssignRepeated(c.text, c.count);
    EXPECT_EQ(Bytes(target), c.expected);
  }
  s = "ab";
  s.AssignRepeated(s.GetText(), 2);  // the source is the string itself
  EXPECT_EQ(Bytes(s), "abab");
}

TEST(LibStringBuild, RepeatOperators) {
  const LibString ab("ab");
  EXPECT_EQ(Bytes(ab * 3), "ababab");
  EXPECT_EQ(Bytes(2 * ab), "abab");
  EXPECT_EQ(Bytes(ab * 0), "");
  EXPECT_EQ(Bytes(LibString() * 5), "");
  EXPECT_EQ(Bytes(ab), "ab");

  LibString s("xy");
  s.SetLocale(25, 1);
  // A repeat that leaves text keeps the locale, but a count of 0 goes the way of an empty
  // assignment and resets it.
  s *= 2;
  EXPECT_EQ(Bytes(s), "xyxy");
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  s *= 0;
  EXPECT_EQ(Bytes(s), "");
  EXPECT_EQ(s.GetLocale(), 0u);
}

TEST(LibStringBuild, AppendForms) {
  LibString s("ab");
  s.SetLocale(25, 1);
  // Each Append returns the string, so the calls chain. The count cuts "cdef" to "cd", and the
  // null text and the count of 0 add nothing, which leaves "abcd" before "gh".
  s.Append("cdef", 2).Append(nullptr).Append("x", 0).Append("gh");
  s += LibString("ij");
  s += static_cast<const char*>(nullptr);
  EXPECT_EQ(Bytes(s), "abcdghij");
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  // With a count given, the NUL is an ordinary byte: 8 characters plus 3 make 11.
  s.Append("k\0l", 3);
  EXPECT_EQ(Bytes(s), std::string("abcdghijk\0l", 11));
}

TEST(LibStringBuild, AppendListStopsAtTheFirstNullAfterTheFirstText) {
  LibString s(">");
  s.AppendList("a", "b", "c", nullptr);
  EXPECT_EQ(Bytes(s), ">abc");
  LibString t;
  // A null in the first place is skipped and "d" is still added; the next null ends the list, so
  // "never" is not reached.
  t.AppendList(nullptr, "d", nullptr, "never");
  EXPECT_EQ(Bytes(t), "d");
}

TEST(LibStringBuild, ConcatenationBuildsANewStringFromBothOperands) {
  LibString x("x");
  x.SetLocale(25, 1);
  EXPECT_EQ(Bytes(x + "" + 'y'), "xy");
  EXPECT_EQ(Bytes(static_cast<const char*>(nullptr) + x), "x");
  EXPECT_EQ(Bytes(x + static_cast<const char*>(nullptr)), "x");
  EXPECT_EQ(Bytes("w" + x + x), "wxx");
  EXPECT_EQ(Bytes('v' + x), "vx");
  // The sum is a new string with locale 0, even when both operands carry 0x0419.
  EXPECT_EQ((x + x).GetLocale(), 0u);
  EXPECT_EQ(Bytes(x), "x");

  LibString tail("world");
  tail.Prepend("hello ");
  EXPECT_EQ(Bytes(tail), "hello world");
  tail.Prepend(nullptr);
  EXPECT_EQ(Bytes(tail), "hello world");
}

// Sources inside the string's own block must be read before it is released.
TEST(LibStringBuild, SourcesInsideTheOwnBlock) {
  // The first two cases differ in the room left. "ab" has an area of (2 + 2 + 3) & ~3 = 4, too
  // small for the doubled text, which needs 8, so the block is replaced while it is also the
  // source. "a" has 4 as well, and "aa" still fits in it.
  const struct {
    const char* name;
    const char* before;
    void (*operation)(LibString&);
    const char* expected;
  } cases[] = {
      {"append self, grows", "ab", [](LibString& s) { s += s; }, "abab"},
      {"append self, fits", "a", [](LibString& s) { s += s; }, "aa"},
      {"append own tail", "abc",
       [](LibString& s) { s.Append(s.GetText() + 1); }, "abcbc"},
      {"assign self", "ab", [](LibString& s) { s = s; }, "ab"},
      {"assign own tail", "abcdef", [](LibString& s) { s = s.GetText() + 2; },
       "cdef"},
      {"prepend self", "ab", [](LibString& s) { s.Prepend(s.GetText()); },
       "abab"},
      {"repeat self", "ab", [](LibString& s) { s *= 3; }, "ababab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibString s(c.before);
    c.operation(s);
    EXPECT_EQ(Bytes(s), c.expected);
  }
}

TEST(LibStringBuild, LoadFromResource) {
  // The table below holds a pointer into this string, so it must live as long as the table does.
  static const std::string kLong(300, 'r');
  static const StringResource kTable[] = {
      {7, "seven"},
      {8, kLong.c_str()},
      {9, ""},
  };
  RegisterStringTable(kTable, 3);
  const struct {
    uint32_t id;
    std::string expected;
  } cases[] = {
      {7, "seven"},
      {8, kLong.substr(0, 255)},  // cut to the 255 characters that fit
      {9, ""},
      {10, ""},  // no such id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    LibString s("before");
    s.SetLocale(25, 1);
    EXPECT_EQ(s.LoadFromResource(ResourceId{c.id}),
              static_cast<int>(c.expected.size()));
    EXPECT_EQ(Bytes(s), c.expected);
    // The area is 260 whatever was loaded, even for an empty text or an unknown id: (255 + 2 + 3)
    // & ~3, the room for the longest load. An empty Assign leaves 4 instead.
    EXPECT_EQ(Area(s), 260);
    EXPECT_EQ(s.GetLocale(), 0u);
  }
  EXPECT_EQ(Bytes(LibString(ResourceId{7})), "seven");
  // Takes the table away again, so that later tests do not find its ids; the next line shows that
  // 7 is gone.
  RegisterStringTable(nullptr, 0);
  EXPECT_EQ(LibString(ResourceId{7}).GetLength(), 0);
}

TEST(LibStringBuild, SetCharCaseBoundsTheIndexWithoutCountingFromTheEnd) {
  const struct {
    const char* before;
    bool upper;
    int index;
    const char* expected;
  } cases[] = {
      {"abc", true, 10, "abC"},
      {"abc", true, -5, "Abc"},
      {"abc", true, -1, "Abc"},  // not the last character
      {"ABC", false, 1, "AbC"},
      {"\xE0\xE1", true, 0, "\xC0\xE1"},  // Cyrillic а
      {"\xA8", false, 0, "\xB8"},         // Ё
      {"1", true, 0, "1"},
      {"", true, 3, ""},
  };
  // The index is clamped to the string: in "abc" 10 becomes 2, and -5 and -1 both become 0. An
  // empty string has no character to change. The two Cyrillic cases move by different distances,
  // 0x20 and 0x10, so one fixed offset could not serve both.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " " << c.index);
    LibString s(c.before);
    s.SetCharCase(c.upper, c.index);
    EXPECT_EQ(Bytes(s), c.expected);
  }
}

}  // namespace
