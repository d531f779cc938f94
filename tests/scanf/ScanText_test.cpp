// The formatted scanner: format walking, text fields, repetition, complement
// skips, the result rule, and agreement with sscanf where both must agree.
#include "tests/support/ScanOf.h"
#include "scanf/ScanText.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/StringResources.h"
#include "string/LibString.h"

namespace {

// Formats whose destinations are all character buffers; a %c leaves the
// buffer's zeros after its one character.
TEST(ScanText, TextFields) {
  // clang-format off
  const struct {
    const char* format;
    const char* text;
    int result;
    const char* fields[3];
  } cases[] = {
      {"%s", "  hello world", 1, {"hello world"}},  // spaces included
      {"%5s%s", "hello world", 2, {"hello", "world"}},
      {"%s", "ab\x1A" "cd", 1, {"ab"}},             // 0x1A ends the text
      {"%s", "", 1, {""}},
      {"%c", " x", 1, {"x"}},
      {"%5c%c", "xyz", 2, {"x", "y"}},              // %c reads one character
      {"%.3c", "abc", 3, {"a", "b", "c"}},
      {"%c", "", 1, {""}},
      {"%[a-z]", "123", 1, {""}},
      {"%[^,],%s", "ab,cd", 2, {"ab", "cd"}},
      {"%[[:digit:]]%s", "42abc", 2, {"42", "abc"}},
      {"%[]]%s", "]]x", 2, {"]]", "x"}},
      {"%*[a-z]%s", "abc123", 1, {"123"}},
      {"%[~,;]%s", "ab,;,cd", 2, {"ab", "cd"}},
      {"%.2[~,]%s", "a,b,c", 3, {"a", "b", "c"}},
      {"%2[~,]%s", "abc,d", 2, {"ab", "c,d"}},
      {"%f2s%s", "\"a\\tb\" rest", 2, {"a\tb", "rest"}},
      {"%f10s", "\"a\\tb\"", 1, {"a\tb"}},          // only the low three bits
      {"%s", "\"a\\tb\"", 1, {"a\\tb"}},            // escapes are off
      {"%3s%s", "\"abcdef\" x", 2, {"abc", "x"}},
      {"%f4s%s", "\"ab\" + \"cd\" x", 2, {"abcd", "x"}},
      {"%s%s", "\"ab\" + \"cd\"", 2, {"ab", "+ \"cd\""}},
      {"%.2f2s", "\"a\\tb\" \"c\\\"d\"", 2, {"a\tb", "c\"d"}},
      {"%f6s", "\"a\\tb\" \"c\\\"d\"", 1, {"a\tbc\"d"}},  // joined
      {"%fs", "xy", 1, {"xy"}},                     // 'f' without flags
      {"%Z%s", "Zed", 1, {"ed"}},   // a literal gives its destination on
      {"%%%s", "%ab", 1, {"ab"}},
      {"%S %C", "ab", 1, {"ab"}},   // conversions fold to lower case
      {"x%s", "y", 0, {""}},
      {"% s", "ab", 0, {""}},       // a space after '%' never matches
      {"%0s", "abc", 0, {""}},      // a width of 0 ends the scan
      {"%[a-z", "abc", 0, {""}},    // an unclosed expression ends it too
      {"%", "abc", 0, {""}},
      {"%f", "abc", 0, {""}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on " + c.text);
    char fields[3][64] = {};
    EXPECT_EQ(ScanOf(c.text, c.format, fields[0], fields[1], fields[2]),
              c.result);
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(fields[i], c.fields[i] ? c.fields[i] : "") << "field " << i;
    }
  }
}

TEST(ScanText, WhitespaceAndLiteralCharacters) {
  int a = 0, b = 0;
  EXPECT_EQ(ScanOf("1 2", "%d %d", &a, &b), 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(ScanOf("1 , 2", "%d,%d", &a, &b), 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(ScanOf("a b", "ab"), 0);
  EXPECT_EQ(ScanOf("%5", "%%%d", &a), 1);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(ScanOf("7 x", "%d   ", &a), 1);  // a format may end in spaces
}

TEST(ScanText, ResultRule) {
  int a = -1, n = -1;
  EXPECT_EQ(ScanOf("", "%d", &a), -1);
  EXPECT_EQ(ScanOf("x", "%d", &a), 0);
  EXPECT_EQ(ScanOf("x", "x%d", &a), -1);    // the text ended first
  EXPECT_EQ(ScanOf("1", "%*d %d", &a), 0);  // a directive completed
  EXPECT_EQ(ScanOf("", "%[abc"), -1);       // unclosed: no address is taken
  EXPECT_EQ(ScanOf("", "%n", &n), 0);       // nothing read at all
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ScanOf("12", "%d%n", &a, &n), 1);  // %n right after the end
  EXPECT_EQ(n, 2);
  n = -1;
  EXPECT_EQ(ScanOf("12", "%d %n", &a, &n), 1);
  EXPECT_EQ(n, -1);
}

TEST(ScanText, CountStoresBySize) {
  int16_t shortCount = 0;
  int64_t longCount = -1;
  EXPECT_EQ(ScanOf("  abcd", "%*3s%hn%I64n", &shortCount, &longCount), 0);
  EXPECT_EQ(shortCount, 5);
  EXPECT_EQ(longCount, 5);
  longCount = -1;  // at the end of the text only an exact "%n" still runs
  EXPECT_EQ(ScanOf("  abc", "%*s%hn%I64n", &shortCount, &longCount), 0);
  EXPECT_EQ(longCount, -1);
  int consumed = 0;
  char field[16] = {};
  // A quoted field counts the decoded characters taken, not the literal.
  EXPECT_EQ(ScanOf("\"a\\x41\"", "%f2s%n", field, &consumed), 1);
  EXPECT_STREQ(field, "aA");
  EXPECT_EQ(consumed, 2);
}

TEST(ScanText, ComplementSkipFeedsTheNextField) {
  char word[8] = {};
  int number = 0;
  EXPECT_EQ(ScanOf("ab,,5", "%[~,]%d", word, &number), 2);
  EXPECT_STREQ(word, "ab");
  EXPECT_EQ(number, 5);
}

TEST(ScanText, WideFieldsPairInputBytes) {
  char16_t units[4] = {u'?', u'?', u'?', u'?'};
  EXPECT_EQ(ScanOf("ab", "%ls", units), 1);
  EXPECT_EQ(units[0], u'a' | u'b' << 8);
  EXPECT_EQ(units[1], 0);
  EXPECT_EQ(ScanOf("abc", "%ls", units), 1);
  EXPECT_EQ(units[1], u'c');  // the end of the text pairs as 0
  EXPECT_EQ(units[2], 0);
  units[1] = u'?';
  EXPECT_EQ(ScanOf("abcd", "%lc", units), 1);
  EXPECT_EQ(units[0], u'a' | u'b' << 8);
  EXPECT_EQ(units[1], u'?');  // no terminator
  char narrow[4] = {};
  EXPECT_EQ(ScanOf("ab", "%hs", narrow), 1);
  EXPECT_STREQ(narrow, "ab");
}

TEST(ScanText, LongExpressionsAndLiteralsGrowTheWorkArea) {
  std::string expression = "[";
  for (int i = 0; i < 30; ++i) expression += "[:digit:]";
  expression += "]";
  ASSERT_GT(expression.size(), 197u);
  char first[8] = {}, second[8] = {}, third[8] = {};
  const std::string repeated = "%.2" + expression;
  EXPECT_EQ(ScanOf("12 34", repeated.c_str(), first, second), 2);
  EXPECT_STREQ(first, "12");
  EXPECT_STREQ(second, "34");
  const std::string complement = "%[~" + expression.substr(1) + "%s";
  EXPECT_EQ(ScanOf("ab123cd", complement.c_str(), first, third), 2);
  EXPECT_STREQ(first, "ab");
  EXPECT_STREQ(third, "cd");

  const std::string body(1000, 'q');
  const std::string text = "\"" + body + "\" tail";
  std::string field(1100, '\0');
  char tail[8] = {};
  EXPECT_EQ(ScanOf(text.c_str(), "%s%s", field.data(), tail), 2);
  EXPECT_STREQ(field.c_str(), body.c_str());
  EXPECT_STREQ(tail, "tail");
}

// A precision asks for that many fields, but only the fields the text
// holds are ever read: a huge one costs nothing up front, and a long run of
// repetitions reads every one of them.
TEST(ScanText, RepetitionsGrowWithTheFieldsRead) {
  // The text ends after the first field: no copy runs, none takes an
  // address the caller did not pass.
  char ch = '?';
  EXPECT_EQ(ScanOf("", "%.2147483647c", &ch), 1);
  EXPECT_EQ(ch, '?');
  EXPECT_EQ(ScanOf("", "%.2147483647[~,]", &ch), 1);
  EXPECT_EQ(ch, '\0');

  const std::string text = std::string(20000, 'a') + ",b";
  char tail[4] = {};
  EXPECT_EQ(ScanOf(text.c_str(), "%*.20000c,%s", tail), 1);
  EXPECT_STREQ(tail, "b");
  EXPECT_EQ(ScanOf(text.c_str(), "%*.20001c%s", tail), 1);
  EXPECT_STREQ(tail, "b");
  std::string words;
  for (int i = 0; i < 3000; ++i) words += "a,";
  words += "x";
  EXPECT_EQ(ScanOf(words.c_str(), "%*.3000[~,]%s", tail), 1);
  EXPECT_STREQ(tail, "x");
}

// A destination that overlaps the text receives the field as it was read.
TEST(ScanText, DestinationInsideTheText) {
  char buffer[16] = "abcdefgh";
  EXPECT_EQ(ScanOf(buffer, "%5s", buffer + 2), 1);
  EXPECT_STREQ(buffer + 2, "abcde");
  char before[16] = "xyabcd";
  EXPECT_EQ(ScanOf(before + 2, "%s", before), 1);
  EXPECT_STREQ(before, "abcd");
}

TEST(InsertRepeated, InsertsAtTheFront) {
  char buffer[32] = "rest";
  EXPECT_STREQ(InsertRepeated(buffer, "%c", 3), "%c%c%crest");
  EXPECT_STREQ(InsertRepeated(buffer, "x", 0), "%c%c%crest");
  EXPECT_STREQ(InsertRepeated(buffer, "x", -2), "%c%c%crest");
}

TEST(LibStringScan, ScansItsOwnTextByFormatOrResource) {
  static const StringResource table[] = {{7, "%d-%d"}, {8, ""}};
  RegisterStringTable(table, 2);
  const LibString text("12-34");
  int a = 0, b = 0;
  EXPECT_EQ(text.Scan("%d-%d", &a, &b), 2);
  EXPECT_EQ(b, 34);
  b = 0;
  EXPECT_EQ(text.Scan(ResourceId{7}, &a, &b), 2);
  EXPECT_EQ(b, 34);
  EXPECT_EQ(text.Scan(ResourceId{8}, &a), 0);   // an empty resource
  EXPECT_EQ(text.Scan(ResourceId{99}, &a), 0);  // no such resource
  EXPECT_STREQ(text.GetText(), "12-34");
  RegisterStringTable(nullptr, 0);
}

// Random formats of plain decimal integers, floats, literal characters and
// %n, with texts built to match them and then sometimes broken, give the same
// result and values as sscanf. Every element is preceded by whitespace in
// the format so that sscanf skips input whitespace where this scanner does;
// %n directly follows a field, and a literal character follows it in the
// text without whitespace. The cases are the same on every run and every
// platform (a fixed seed, every draw in its own statement), and no number in
// a text is too large for its field: C leaves that conversion undefined, and
// C libraries part there (glibc keeps the low bits, mingw-w64 saturates), so
// it is no common ground to compare on.
TEST(ScanText, AgreesWithSscanfOnThePlainSubset) {
  std::mt19937 random(20261215);
  auto pick = [&](int n) { return static_cast<int>(random() % n); };
  auto endsInDigit = [](const std::string& text) {
    return !text.empty() && text.back() >= '0' && text.back() <= '9';
  };
  const char literals[] = ",;:/=#";
  for (int round = 0; round < 3000; ++round) {
    std::string format, text;
    std::string pieces[8];  // each element's text, to cut the text short
    const int elements = 1 + pick(6);
    int slots = 0;
    bool glued = false;  // the previous element's text allows no whitespace
    for (int e = 0; e < elements && slots < 8; ++e) {
      std::string piece = glued ? "" : std::string(pick(3), ' ');
      const int kind = glued ? 2 : pick(3);
      glued = false;
      if (kind == 0 || kind == 1) {
        std::string number;
        if (kind == 0) {
          format += " %d";
          number = std::to_string(pick(2000001) - 1000000);
          if (pick(4) == 0) number.insert(number[0] == '-' ? 1 : 0, "00");
        } else {
          format += " %lf";
          if (pick(2)) number = "-";
          number += std::to_string(pick(1000));
          if (pick(2)) number += "." + std::to_string(pick(1000));
          if (pick(3) == 0) number += "e" + std::to_string(pick(20) - 10);
        }
        // Digits straight after digits would read as one longer number,
        // which can overflow the field.
        const bool joins = piece.empty() && endsInDigit(text);
        if (joins && number[0] != '-') piece += ' ';
        piece += number;
        ++slots;
      } else {
        const char ch = literals[pick(6)];
        format += std::string(" ") + ch;
        piece += ch;
      }
      if (kind != 2 && slots < 8 && pick(3) == 0) {
        format += "%n";
        glued = true;
        ++slots;
      }
      pieces[e] = piece;
      text += piece;
    }
    if (pick(4) == 0) {  // cut the text at an element boundary
      text.clear();
      for (int e = 0, keep = pick(elements); e < keep; ++e) text += pieces[e];
    } else if (pick(4) == 0) {  // break a literal character
      const size_t at = text.find_first_of(literals);
      if (at != std::string::npos) text[at] = at % 2 ? '!' : '?';
    }
    SCOPED_TRACE("format \"" + format + "\" text \"" + text + "\"");
    unsigned char ours[8][8], theirs[8][8];
    std::memset(ours, 0x5A, sizeof ours);
    std::memset(theirs, 0x5A, sizeof theirs);
    const int ourResult =
        ScanOf(text.c_str(), format.c_str(), ours[0], ours[1], ours[2], ours[3],
               ours[4], ours[5], ours[6], ours[7]);
    const int theirResult = std::sscanf(
        text.c_str(), format.c_str(), theirs[0], theirs[1], theirs[2],
        theirs[3], theirs[4], theirs[5], theirs[6], theirs[7]);
    ASSERT_EQ(ourResult, theirResult);
    ASSERT_EQ(std::memcmp(ours, theirs, sizeof ours), 0);
  }
}

}  // namespace
