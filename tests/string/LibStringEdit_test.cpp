// Tests of LibString editing in place.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "string/LibString.h"
#include "charset/CharClass.h"

namespace {

// Takes the length from the string, so bytes after an inner NUL are compared too.
std::string Text(const LibString& s) {
  return std::string(s.GetText(), s.GetLength());
}

// One edit: the starting text, the operation with its result (0 for
// operations without one), and what the string and the result must be.
struct EditCase {
  const char* label;
  const char* start;
  // A std::function, since many edits are lambdas that capture their arguments, which a plain
  // function pointer cannot hold.
  std::function<int(LibString&)> edit;
  const char* expected;
  int result;
};

// Fits an edit without a result into the table (its result counts as 0).
template <typename Edit>
std::function<int(LibString&)> NoResult(Edit edit) {
  // The edit is captured by copy because the returned function outlives this call.
  return [edit](LibString& s) {
    edit(s);
    return 0;
  };
}

void RunEdits(const std::vector<EditCase>& cases) {
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.label);
    LibString s(c.start);
    EXPECT_EQ(c.edit(s), c.result);
    // The expected text is a C string and ends at its first NUL, so an edit that leaves a NUL in
    // the string cannot be a row of a table and needs its own check.
    EXPECT_EQ(Text(s), c.expected);
  }
}

TEST(LibStringEdit, Insert) {
  // Mode 0 puts the text before the character at the index, mode 1 after it. An index of -1 means
  // the last character, one past the end is also taken as the last, and -9 in "abc" as the first.
  // So index 99 with mode 0 gives "abXc", not "abcX". In an empty string both modes simply store
  // the text.
  auto insert = [](int mode, int index, const char* text) {
    // Capturing the text pointer by value is enough here, since the literals passed in live as
    // long as the program.
    return NoResult([=](LibString& s) { s.Insert(mode, index, text); });
  };
  RunEdits({
      {"before the last", "abc", insert(0, -1, "X"), "abXc", 0},
      {"after the last", "abc", insert(1, -1, "X"), "abcX", 0},
      {"past the end is the last", "abc", insert(0, 99, "X"), "abXc", 0},
      {"after the first", "abc", insert(1, 0, "X"), "aXbc", 0},
      {"before the first", "abc", insert(0, -9, "XY"), "XYabc", 0},
      {"into empty, after", "", insert(1, 5, "text"), "text", 0},
      {"into empty, before", "", insert(0, -5, "text"), "text", 0},
      {"null text", "abc", insert(0, 1, nullptr), "abc", 0},
      {"empty text", "abc", insert(1, 1, ""), "abc", 0},
      {"character", "abc",
       NoResult([](LibString& s) { s.InsertChar(1, 1, '-'); }), "ab-c", 0},
  });
}

TEST(LibStringEdit, InsertOwnTextKeepsLocale) {
  LibString s("ab");
  s.SetLocale(25, 1);
  // The text to insert is the string's own buffer, so it must be read as it was before the
  // insertion moves or replaces it.
  s.Insert(1, -1, s.GetText());
  EXPECT_EQ(Text(s), "abab");
  EXPECT_EQ(s.GetLocale(), 0x0419u);
}

TEST(LibStringEdit, RemoveAndTranslate) {
  // Translate maps each character by its first position in the first set; one with no partner in
  // the second set is dropped. With "abc" to "xy", "aabbcc" loses both c's and becomes "xxyy".
  // With "aba" to "XYZ", a is found at position 0 and gives X, so Z is never used. The result is
  // the new length, 4 and 3 here, but 0 when the first set is empty and nothing is done.
  RunEdits({
      {"Remove l", "hello", NoResult([](LibString& s) { s.Remove('l'); }),
       "heo", 0},
      {"Remove NUL drops nothing", "hello",
       NoResult([](LibString& s) { s.Remove('\0'); }), "hello", 0},
      {"RemoveChars lo", "hello",
       NoResult([](LibString& s) { s.RemoveChars("lo"); }), "he", 0},
      {"RemoveChars null", "hello",
       NoResult([](LibString& s) { s.RemoveChars(nullptr); }), "hello", 0},
      {"RemoveClass digits", "a1b22c",
       NoResult([](LibString& s) { s.RemoveClass(CLASS_DEC); }), "abc", 0},
      {"RemoveClass inverted", "a1b22c",
       NoResult([](LibString& s) { s.RemoveClass(CLASS_DEC | CLASS_INVERT); }),
       "122", 0},
      {"Translate abc to xy", "aabbcc",
       [](LibString& s) { return s.Translate("abc", "xy"); }, "xxyy", 4},
      {"Translate first position counts", "abc",
       [](LibString& s) { return s.Translate("aba", "XYZ"); }, "XYc", 3},
      {"Translate empty from", "abc",
       [](LibString& s) { return s.Translate("", "x"); }, "abc", 0},
      {"Translate null to drops", "abc",
       [](LibString& s) { return s.Translate("b", nullptr); }, "ac", 2},
  });
}

TEST(LibStringEdit, ReplaceCharacters) {
  // The last argument limits how many characters are replaced, counted from the left: -1 sets no
  // limit and 0 replaces nothing. The result is the number replaced, not the length.
  auto replaceChar = [](char from, char to, int max) {
    return [=](LibString& s) { return s.ReplaceChar(from, to, max); };
  };
  RunEdits({
      {"max 2", "aaaa", replaceChar('a', 'b', 2), "bbaa", 2},
      {"no limit", "aaaa", replaceChar('a', 'b', -1), "bbbb", 4},
      {"max 0", "aaaa", replaceChar('a', 'b', 0), "aaaa", 0},
      {"absent", "aaaa", replaceChar('x', 'b', -1), "aaaa", 0},
      {"class with max", "a b\tc d",
       [](LibString& s) { return s.ReplaceClass(CLASS_SPACE, '_', 2); },
       "a_b_c d", 2},
  });
  LibString s("a-b");
  EXPECT_EQ(s.ReplaceChar('-', '\0'), 1);  // the NUL is written as a byte
  // The length stays 3 although the text read as a C string is now just "a".
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(Text(s), std::string("a\0b", 3));
}

TEST(LibStringEdit, ReplaceTexts) {
  auto replace = [](const char* pattern, const char* replacement, int max) {
    return [=](LibString& s) { return s.Replace(pattern, replacement, max); };
  };
  // The search goes on after each occurrence, not inside it: in "aaa" the pattern "aa" is found at
  // 0, the search resumes at 2, and the last a stays, giving "ba". A null replacement changes
  // nothing, while an empty one deletes. An empty pattern inserts at the front as often as the
  // limit says, and does nothing without a limit, where no count would end it.
  RunEdits({
      {"no limit", "abcabc", replace("ab", "X", -1), "XcXc", 2},
      {"max 1", "abcabc", replace("ab", "X", 1), "Xcabc", 1},
      {"no overlap", "aaa", replace("aa", "b", -1), "ba", 1},
      {"longer replacement", "a.b.c", replace(".", "--", -1), "a--b--c", 2},
      {"to nothing", "abab", replace("ab", "", -1), "", 2},
      {"max 0", "abc", replace("a", "X", 0), "abc", 0},
      {"null pattern", "abc", replace(nullptr, "X", -1), "abc", 0},
      {"null replacement", "abc", replace("a", nullptr, -1), "abc", 0},
      {"absent", "abc", replace("z", "X", -1), "abc", 0},
      {"empty pattern, no limit", "abc", replace("", "X", -1), "abc", 0},
      {"empty pattern, max 3", "abc", replace("", "X", 3), "XXXabc", 3},
      {"number", "a#b#",
       [](LibString& s) { return s.ReplaceWithNumber("#", 42); }, "a42b42", 2},
      {"real", "a#b",
       [](LibString& s) { return s.ReplaceWithNumber("#", 3.14159, 2); },
       "a3.14b", 1},
      {"tabs", "a\tb", [](LibString& s) { return s.ExpandTabs(3); }, "a+++b",
       1},
      {"tabs removed", "\ta\tb", [](LibString& s) { return s.ExpandTabs(0); },
       "ab", 2},
  });
}

TEST(LibStringEdit, ReplaceOwnText) {
  LibString s("abc");
  // The replacement is the whole old text, so b turns into "abc" as it stood before the call: a +
  // abc + c.
  EXPECT_EQ(s.Replace("b", s.GetText()), 1);
  EXPECT_EQ(Text(s), "aabcc");
}

TEST(LibStringEdit, Trim) {
  // The parameter type selects the overload that takes a set of characters, as Trim and its
  // relatives also accept a single character. A call through this pointer must pass a set, so the
  // cases that name none have their own lambdas.
  auto op = [](void (LibString::*trim)(const char*), const char* set) {
    return NoResult([=](LibString& s) { (s.*trim)(set); });
  };
  // Without a set only the space is trimmed, so a tab or newline stops the trimming: "  \tx "
  // keeps its tab. A set is a collection of characters in no order, so "xy" takes all of "xyyx"
  // off the end. An empty or null set trims nothing and does not fall back to the space.
  RunEdits({
      {"left, spaces only", "  \tx ",
       NoResult([](LibString& s) { s.TrimLeft(); }), "\tx ", 0},
      {"right, set", "abxyyx", op(&LibString::TrimRight, "xy"), "ab", 0},
      {"both, set", "xyabyx", op(&LibString::Trim, "xy"), "ab", 0},
      {"all trimmed", "xxxx", op(&LibString::Trim, "x"), "", 0},
      {"empty set", "  a  ", op(&LibString::Trim, ""), "  a  ", 0},
      {"null set", "  a  ", op(&LibString::TrimLeft, nullptr), "  a  ", 0},
      {"right, spaces only", " a \n",
       NoResult([](LibString& s) { s.TrimRight(); }), " a \n", 0},
      {"both, spaces", "  a b  ", NoResult([](LibString& s) { s.Trim(); }),
       "a b", 0},
      {"character", "--a--", NoResult([](LibString& s) { s.Trim('-'); }), "a",
       0},
      {"left character", "--a--",
       NoResult([](LibString& s) { s.TrimLeft('-'); }), "a--", 0},
      {"right character", "--a--",
       NoResult([](LibString& s) { s.TrimRight('-'); }), "--a", 0},
  });
}

TEST(LibStringEdit, EncloseAndQuote) {
  auto quote = [](bool add) {
    return NoResult([=](LibString& s) { s.Quote(add); });
  };
  // Each end is looked at on its own: adding supplies only the end that is missing, so quoting
  // twice does not double the quotes. A lone quote serves as both ends, and stripping it leaves an
  // empty string. An empty prefix counts as already there.
  RunEdits({
      {"add", "abc", quote(true), "\"abc\"", 0},
      {"add when present", "\"abc\"", quote(true), "\"abc\"", 0},
      {"strip", "\"abc\"", quote(false), "abc", 0},
      {"add the missing end", "\"abc", quote(true), "\"abc\"", 0},
      {"one quote counts as both", "\"", quote(false), "", 0},
      {"add to empty", "", quote(true), "\"\"", 0},
      {"texts", "mid",
       NoResult([](LibString& s) { s.Enclose(true, "<<", ">>"); }), "<<mid>>",
       0},
      {"remove texts", "<<mid>>",
       NoResult([](LibString& s) { s.Enclose(false, "<<", ">>"); }), "mid", 0},
      {"empty prefix is present", "mid",
       NoResult([](LibString& s) { s.Enclose(true, "", "]"); }), "mid]", 0},
      {"characters", "x(y",
       NoResult([](LibString& s) { s.Enclose(false, 'x', 'y'); }), "(", 0},
  });
}

TEST(LibStringEdit, RemovePrefixAndSuffix) {
  // The result is 1 when the text was found and taken off. An empty prefix is found in every
  // string, so it gives 1 with nothing changed. A suffix longer than the string must give 0
  // without comparing bytes before its start.
  RunEdits({
      {"prefix, case folded", "abcd",
       [](LibString& s) { return int(s.RemovePrefix("AB", false)); }, "cd", 1},
      {"prefix, case kept", "abcd",
       [](LibString& s) { return int(s.RemovePrefix("AB", true)); }, "abcd", 0},
      {"suffix", "abcd", [](LibString& s) { return int(s.RemoveSuffix("cd")); },
       "ab", 1},
      {"suffix absent", "abcd",
       [](LibString& s) { return int(s.RemoveSuffix("bc")); }, "abcd", 0},
      {"suffix longer than string", "cd",
       [](LibString& s) { return int(s.RemoveSuffix("bcd")); }, "cd", 0},
      {"empty prefix", "abcd",
       [](LibString& s) { return int(s.RemovePrefix("")); }, "abcd", 1},
      {"whole string", "abcd",
       [](LibString& s) { return int(s.RemoveSuffix("ABCD", false)); }, "", 1},
  });
}

}  // namespace

// Replace against the rule written out plainly: occurrences searched in the
// C text from the left without overlap, every byte after the last one kept,
// the string emptied (locale reset) when nothing is left.
TEST(LibStringEdit, ReplaceAgreesWithAPlainReading) {
  // The seed is fixed, so a failing round comes back on the next run.
  std::mt19937 random(17122026);
  auto randomText = [&random](size_t maxLength) {
    // With a and b listed twice, short patterns of them turn up often; one byte in six is a NUL,
    // which splits the text.
    static constexpr char kBytes[] = {'a', 'b', 'a', 'b', 'c', '\0'};
    std::string text(random() % (maxLength + 1), ' ');
    for (char& ch : text) ch = kBytes[random() % sizeof kBytes];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    // Now and then a text long enough for hundreds of occurrences.
    const std::string text = randomText(round % 64 == 0 ? 900 : 24);
    // Replace takes its pattern and replacement as C strings, so both are cut at their first NUL
    // here to match what it sees. This can leave either of them empty.
    const std::string pattern = std::string(randomText(3).c_str());
    const std::string replacement = std::string(randomText(4).c_str());
    // Gives -1 to 3, which covers no limit, no replacement and small limits. The cast comes before
    // the subtraction because the unsigned value 0 would wrap.
    const int max = static_cast<int>(random() % 5) - 1;
    // The loop below would also never end on an empty pattern without a limit, as the cursor would
    // not move.
    if (pattern.empty()) continue;  // the empty pattern has its own test
    std::string expected;
    int count = 0;
    // Occurrences count only before the first NUL, but the bytes behind it are kept. For the text
    // a b NUL a b, with "ab" replaced by "X", the search covers 2 bytes, finds one occurrence and
    // leaves X NUL a b.
    const size_t cText = std::strlen(text.c_str());
    size_t cursor = 0;
    for (size_t at; max != 0 && (max < 0 || count < max) &&
                    (at = text.substr(0, cText).find(pattern, cursor)) !=
                        std::string::npos;
         cursor = at + pattern.size(), ++count) {
      expected += text.substr(cursor, at - cursor) + replacement;
    }
    // Adds everything after the last occurrence, or the whole text if there was none, from the
    // full text and not just its searched part.
    expected += text.substr(cursor);
    LibString s;
    s.Assign(text.data(), static_cast<int>(text.size()));
    // The locale is set after Assign, because assigning an empty text would reset it.
    s.SetLocale(25, 1);
    SCOPED_TRACE(testing::PrintToString(text) + " " + pattern + " -> " +
                 replacement + " max " + std::to_string(max));
    EXPECT_EQ(s.Replace(pattern.c_str(), replacement.c_str(), max), count);
    EXPECT_EQ(std::string(s.GetText(), s.GetLength()),
              count > 0 ? expected : text);
    // Only a replacement that leaves nothing resets the locale; a text that was empty from the
    // start keeps 0x0419.
    const bool emptied = count > 0 && expected.empty();
    EXPECT_EQ(s.GetLocale(), emptied ? 0u : 0x0419u);
    const size_t shown = count > 0 ? expected.size() : text.size();
    // The area must fit the result, even one shorter than the text: the length plus 2, rounded up
    // to a multiple of 4. A result of 5 characters gives 10 & ~3 = 8.
    EXPECT_EQ(s.GetHeader()->nBufferLength,
              emptied ? 4 : static_cast<int>((shown + 2 + 3) & ~size_t{3}));
  }
}

// The runs between occurrences and the replacements are moved in pieces
// whose shape depends on their length: every length from 0 to past 64, in
// place (shorter and longer results) and into a new block.
TEST(LibStringEdit, ReplaceMovesRunsOfEveryLength) {
  // Against the two characters of "ab", three replacements change the length by -6, -3, 3, 12, 45
  // and 204.
  const std::string replacements[] = {
      "", "x", "xyz", "wxyz12", std::string(17, 'R'), std::string(70, 'R')};
  for (const std::string& r : replacements) {
    for (size_t gap = 0; gap <= 140; ++gap) {
      std::string run(gap, ' ');
      // The run uses the letters c to y, so it never holds a or b and adds no occurrence of its
      // own. As 23 shares no factor with 8, 16 or 64, a piece moved by such a distance too far
      // shows up as wrong letters.
      for (size_t i = 0; i < gap; ++i) run[i] = static_cast<char>('c' + i % 23);
      // Four runs around three occurrences test the move before the first, between them and after
      // the last. With a gap of 0 the text is "ababab", where the occurrences touch.
      const std::string text = run + "ab" + run + "ab" + run + "ab" + run;
      const std::string expected = run + r + run + r + run + r + run;
      LibString s(text.c_str());
      SCOPED_TRACE(testing::Message() << gap << " " << r);
      EXPECT_EQ(s.Replace("ab", r.c_str()), 3);
      EXPECT_EQ(std::string(s.GetText(), s.GetLength()), expected);
    }
  }
}
