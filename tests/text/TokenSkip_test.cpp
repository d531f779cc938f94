// Tests of the token skipper: SkipIgnorable with its flags, the block and
// line comment skips, SkipLiteral and IsCharInSet.

#include "text/TokenSkip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "charset/CharClass.h"

namespace {

struct SkipCase {
  const char* name;
  std::string text;
  SkipFlags flags;
  size_t stopOffset;
  int result;
};

void CheckSkips(const std::vector<SkipCase>& cases) {
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const char* cursor = c.text.c_str();
    EXPECT_EQ(SkipIgnorable(&cursor, nullptr, c.flags), c.result);
    EXPECT_EQ(static_cast<size_t>(cursor - c.text.c_str()), c.stopOffset);
  }
}

constexpr SkipFlags kCFamily = SKIP_BLANKS | SKIP_LINE_ENDS | SKIP_C_COMMENTS |
                               SKIP_SLASH_COMMENTS | SKIP_CONTINUATIONS;

TEST(SkipIgnorable, BlanksLineEndsAndContinuations) {
  CheckSkips({
      {"blanks", "  \t x", SKIP_BLANKS, 4, 0},
      {"no-break space is blank", "\xA0x", SKIP_BLANKS, 1, 0},
      {"line ends alone", "\r\n x", SKIP_LINE_ENDS, 2, 0},
      {"blanks do not take line ends", " \nx", SKIP_BLANKS, 1, 0},
      {"continuation", "\\\r\nx", SKIP_CONTINUATIONS, 3, 0},
      {"continuation takes one line end", "\\\n\nx", SKIP_CONTINUATIONS, 2, 0},
      {"backslash before the end", "\\", SKIP_CONTINUATIONS, 1, 1},
      {"backslash before 0x1A", "\\\x1A", SKIP_CONTINUATIONS, 1, 1},
      {"backslash before a letter", "\\n", SKIP_CONTINUATIONS, 0, 0},
      {"empty text", "", kCFamily, 0, 1},
      {"0x1A first", "\x1A x", kCFamily, 0, 1},
      {"everything skipped", " \r\n /* c */ \t", kCFamily, 13, 1},
      {"no flags", " x", 0, 0, 0},
      {"reserved flag does nothing", " x", SKIP_RESERVED, 0, 0},
  });
}

TEST(SkipIgnorable, BlockComments) {
  CheckSkips({
      {"nested C comments", "/* a /* b */ c */x", SKIP_C_COMMENTS, 17, 0},
      {"unclosed stays at opener", "/* open", SKIP_C_COMMENTS, 0, 0},
      {"unclosed nested", "/* a /* b */", SKIP_C_COMMENTS, 0, 0},
      {"slash star slash is open", "/*/x", SKIP_C_COMMENTS, 0, 0},
      {"0x1A inside a block", "/* \x1A */x", SKIP_C_COMMENTS, 7, 0},
      {"markup", "<!-- a -->x", SKIP_MARKUP_COMMENTS, 10, 0},
      {"paren", "(* a *)x", SKIP_PAREN_COMMENTS, 7, 0},
      {"brace nested", "{ a { b } }x", SKIP_BRACE_COMMENTS, 11, 0},
      {"arrow", "<- a ->x", SKIP_ARROW_COMMENTS, 7, 0},
      {"flag off", "/* a */x", SKIP_PAREN_COMMENTS, 0, 0},
      {"comments and blanks", "/* a */ /* b */\tx",
       SKIP_C_COMMENTS | SKIP_BLANKS, 16, 0},
  });
}

TEST(SkipIgnorable, LineComments) {
  constexpr SkipFlags kSlashLines = SKIP_SLASH_COMMENTS | SKIP_LINE_ENDS;
  CheckSkips({
      {"slash continued", "// a\\\r\nb\r\nx", kSlashLines, 10, 0},
      {"slash keeps its line end", "// a\r\nx", SKIP_SLASH_COMMENTS, 4, 0},
      {"slash at the end of text", "// a", SKIP_SLASH_COMMENTS, 4, 1},
      {"slash continued into the end", "// a\\", SKIP_SLASH_COMMENTS, 5, 1},
      {"hash takes its line end", "# a\r\nx", SKIP_HASH_COMMENTS, 5, 0},
      {"hash is not continued", "# a\\\nx", SKIP_HASH_COMMENTS, 5, 0},
      {"semicolon LF CR", "; a\n\rx", SKIP_SEMICOLON_COMMENTS, 5, 0},
      {"quote", "' a\nx", SKIP_QUOTE_COMMENTS, 4, 0},
      {"REM", "REM note\ny", SKIP_REM_COMMENTS, 9, 0},
      {"rem mixed case at the end", "rEm", SKIP_REM_COMMENTS, 3, 1},
      {"REMARK is a word", "REMARK", SKIP_REM_COMMENTS, 0, 0},
      {"rem$", "rem$ x", SKIP_REM_COMMENTS, 0, 0},
      {"rem)", "rem) x", SKIP_REM_COMMENTS, 0, 0},
      {"rem.", "rem. x", SKIP_REM_COMMENTS, 6, 1},
      {"one slash", "/x", SKIP_SLASH_COMMENTS, 0, 0},
  });
}

TEST(SkipIgnorable, Literals) {
  CheckSkips({
      {"escaped quote inside", "\"a\\\"b\"x", SKIP_LITERALS, 6, 0},
      {"single quotes", "'a' x", SKIP_LITERALS | SKIP_BLANKS, 4, 0},
      {"unterminated", "\"ab", SKIP_LITERALS, 3, 1},
      {"angle is no literal here", "<a>", SKIP_LITERALS, 0, 0},
      {"chain not joined", "\"a\" + \"b\"x", SKIP_LITERALS, 3, 0},
      {"chain joined", "\"a\" + \"b\"x", SKIP_JOINED_LITERALS, 9, 0},
      // The line comment is tried first, and it takes its line end.
      {"quote comment wins", "'a'\nx", SKIP_QUOTE_COMMENTS | SKIP_LITERALS, 4,
       0},
  });
}

// Consumes a run of digits.
int SkipDigits(const char** cursor, SkipFlags) {
  const char* p = *cursor;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == *cursor) return 0;
  *cursor = p;
  return 1;
}

// Claims a skip without moving: a broken recogniser.
int ClaimWithoutMoving(const char**, SkipFlags) { return 1; }

TEST(SkipIgnorable, Callback) {
  const char* text = "12 34x";
  const char* cursor = text;
  EXPECT_EQ(SkipIgnorable(&cursor, SkipDigits, SKIP_CALLBACK | SKIP_BLANKS), 0);
  EXPECT_EQ(cursor, text + 5);

  cursor = text;  // the flag is needed as well as the function
  SkipIgnorable(&cursor, SkipDigits, SKIP_BLANKS);
  EXPECT_EQ(cursor, text);

  cursor = text;  // a claim without progress ends the skip instead of a hang
  EXPECT_EQ(SkipIgnorable(&cursor, ClaimWithoutMoving, SKIP_CALLBACK), 0);
  EXPECT_EQ(cursor, text);
}

TEST(SkipIgnorable, HeaderFixture) {
  std::ifstream file(TARN_TEST_DATA "/skip_sample.h", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  std::string text{std::istreambuf_iterator<char>(file), {}};
  const char* cursor = text.c_str();
  EXPECT_EQ(SkipIgnorable(&cursor, nullptr, kCFamily), 0);
  EXPECT_EQ(std::string(cursor, 7), "#ifndef");
  // Preprocessor lines as hash comments: what remains is the declaration.
  EXPECT_EQ(SkipIgnorable(&cursor, nullptr, kCFamily | SKIP_HASH_COMMENTS), 0);
  EXPECT_EQ(std::string(cursor, 10), "int Answer");
}

TEST(SkipLineComment, ContinuedLinesAndLineEnd) {
  const char* text = "// a\\\nb\r\nx";
  const char* cursor = text;
  EXPECT_EQ(SkipLineComment(&cursor, true), 0);
  EXPECT_EQ(cursor, text + 9);

  // A cursor that starts on a line end never steps back over what came
  // before it, even a backslash.
  const char* joined = "a\\\nb";
  cursor = joined + 2;
  EXPECT_EQ(SkipLineComment(&cursor, true), 0);
  EXPECT_EQ(cursor, joined + 3);
}

TEST(MatchBlock, Delimiters) {
  struct {
    const char* text;
    const char* opener;
    const char* closer;
    bool match;
    size_t length;
  } cases[] = {
      {"[[]]x", "[", "]", true, 4},
      {"[[]x", "[", "]", false, 0},  // ends inside the outer block
      {"x[]", "[", "]", false, 0},   // does not start with the opener
      {"'a'", "'", "'", true, 1},    // opener and closer at once: closer wins
      {"begin end", "begin", "end", true, 9},
      {"BEGIN end", "begin", "end", false, 0},  // exact case
      {"ab", "", "b", false, 0},
      {"ab", "a", "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    size_t length = 0;
    EXPECT_EQ(MatchBlock(c.text, c.opener, c.closer, &length), c.match);
    if (c.match) {
      EXPECT_EQ(length, c.length);
    }
  }
}

TEST(SkipBlock, KindsAndCallerDelimiters) {
  const char* text = "begin x end;";
  const char* cursor = text;
  EXPECT_TRUE(SkipBlock(&cursor, 0, "begin", "end"));
  EXPECT_EQ(cursor, text + 11);

  cursor = text;  // a caller's kind needs both delimiters
  EXPECT_FALSE(SkipBlock(&cursor, 0, "begin", nullptr));
  EXPECT_EQ(cursor, text);

  // A block flag ignores the caller's delimiters.
  const char* comment = "(* a *)x";
  cursor = comment;
  EXPECT_TRUE(SkipBlock(&cursor, SKIP_PAREN_COMMENTS, "begin", "end"));
  EXPECT_EQ(cursor, comment + 7);
}

TEST(SkipLiteral, MovesOnlyOverLiterals) {
  const char* text = "<a> 'b\\'' \"c";
  const char* cursor = text;
  EXPECT_TRUE(SkipLiteral(&cursor, false));
  EXPECT_EQ(cursor, text + 3);
  EXPECT_FALSE(SkipLiteral(&cursor, false));  // on a blank
  EXPECT_EQ(cursor, text + 3);
  ++cursor;
  EXPECT_TRUE(SkipLiteral(&cursor, false));
  EXPECT_EQ(cursor, text + 9);
  ++cursor;
  EXPECT_TRUE(SkipLiteral(&cursor, false));  // unterminated: to the end
  EXPECT_EQ(*cursor, '\0');
}

TEST(IsCharInSet, Membership) {
  EXPECT_TRUE(IsCharInSet('b', "abc"));
  EXPECT_FALSE(IsCharInSet('d', "abc"));
  EXPECT_FALSE(IsCharInSet('a', nullptr));
  EXPECT_FALSE(IsCharInSet('\0', "abc"));
  EXPECT_FALSE(IsCharInSet('\0', ""));
}

}  // namespace
