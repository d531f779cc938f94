// Tests of the quoted-literal reader and the escape reader.

#include "text/Literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Options {
  bool join = false;
  bool escapes = false;
  bool macros = false;
  bool keepQuotes = false;
  MacroCallback callback = nullptr;
  void* userData = nullptr;
};

constexpr Options kPlain{};
constexpr Options kEscapes{.escapes = true};
constexpr Options kJoin{.join = true};
constexpr Options kKeep{.keepQuotes = true};

struct Reading {
  std::string value;  // the written value, NUL bytes included
  int32_t count;
  size_t cursorOffset;
};

// Reads in write mode and checks on the way that measure mode gives the same
// count without moving the cursor and skip mode moves it exactly as writing.
Reading ReadAllModes(const std::string& text, const Options& o) {
  const char* start = text.c_str();
  const char* measureCursor = start;
  int32_t measured =
      ReadLiteral(&measureCursor, LITERAL_MEASURE, o.join, o.escapes, o.macros,
                  o.callback, o.userData, o.keepQuotes);
  EXPECT_EQ(measureCursor, start) << "measure mode moved the cursor";

  std::vector<char> buffer(static_cast<size_t>(measured) + 1, '\x7F');
  const char* writeCursor = start;
  int32_t written = ReadLiteral(&writeCursor, buffer.data(), o.join, o.escapes,
                                o.macros, o.callback, o.userData, o.keepQuotes);
  EXPECT_EQ(written, measured) << "measure and write disagree";
  EXPECT_EQ(buffer[static_cast<size_t>(written)], '\0') << "not terminated";

  const char* skipCursor = start;
  ReadLiteral(&skipCursor, nullptr, o.join, o.escapes, o.macros, o.callback,
              o.userData, o.keepQuotes);
  EXPECT_EQ(skipCursor, writeCursor) << "skip and write end apart";

  return {std::string(buffer.data(), static_cast<size_t>(written)), written,
          static_cast<size_t>(writeCursor - start)};
}

struct LiteralCase {
  const char* name;
  std::string text;
  Options options;
  std::string value;
  size_t cursorOffset;
};

void CheckCases(const std::vector<LiteralCase>& cases) {
  for (const LiteralCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reading r = ReadAllModes(c.text, c.options);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.count, static_cast<int32_t>(c.value.size()));
    EXPECT_EQ(r.cursorOffset, c.cursorOffset);
  }
}

TEST(ReadLiteral, DelimitersAndEndsOfText) {
  CheckCases({
      {"double quotes", "\"1.02\" rest", kPlain, "1.02", 6},
      {"single quotes", "'x'", kPlain, "x", 3},
      {"angle brackets", "<stdio.h>", kPlain, "stdio.h", 9},
      {"no literal at a letter", "abc", kPlain, "", 0},
      {"no literal at a blank", " \"a\"", kPlain, "", 0},
      {"empty literal", "\"\"x", kPlain, "", 2},
      {"unterminated", "\"abc", kPlain, "abc", 4},
      {"0x1A ends the text",
       "\"ab\x1A"
       "cd\"",
       kPlain, "ab", 3},
      {"lines inside a literal", "\"a\r\nb\"", kPlain, "a\r\nb", 6},
      {"other quote inside", "\"it's\"", kPlain, "it's", 6},
  });
}

TEST(ReadLiteral, EscapesAndContinuations) {
  CheckCases({
      {"escaped quote", "\"a\\\"b\"", kEscapes, "a\"b", 6},
      {"backslash without escapes", "\"a\\\"b\"", kPlain, "a\\", 4},
      {"hex", "\"\\x41\"", kEscapes, "A", 6},
      {"hex keeps the low 8 bits", "\"\\x4142\"", kEscapes, "B", 8},
      {"decimal", "\"\\101\"", kEscapes, "e", 6},
      {"octal", "\"\\0101\"", kEscapes, "A", 7},
      {"control", "\"\\cAz\"", kEscapes, std::string("\0z", 2), 6},
      {"unknown letter", "\"\\q\"", kEscapes, "q", 4},
      {"x without hex digit", "\"\\xg\"", kEscapes, "xg", 5},
      {"CR LF continuation", "\"ab\\\r\ncd\"", kEscapes, "abcd", 9},
      {"continuation without escapes", "\"ab\\\r\ncd\"", kPlain, "abcd", 9},
      {"LF CR is one line end", "\"a\\\n\rb\"", kPlain, "ab", 7},
      {"two continuations", "\"a\\\n\\\nb\"", kPlain, "ab", 8},
      {"backslash at the end", "\"ab\\", kEscapes, "ab", 4},
  });
}

TEST(ReadLiteral, Joining) {
  CheckCases({
      {"blank between", "\"a\" \"b\"", kJoin, "ab", 7},
      {"operators", "\"a\"+\"b\" & \"c\";", kJoin, "abc", 13},
      {"comment before +", "\"a\" /* note */ + \"b\"", kJoin, "ab", 20},
      {"line comment and line end", "\"a\" // x\r\n \"b\"", kJoin, "ab", 14},
      {"other quote ends at +", "\"a\" + 'b'", kJoin, "a", 5},
      {"angle literals", "<a> <b>", kJoin, "ab", 7},
      {"no joining", "\"a\" \"b\"", kPlain, "a", 3},
      {"nothing follows", "\"a\" ;", kJoin, "a", 3},
      {"unterminated second", "\"a\" \"b", kJoin, "ab", 6},
  });
}

TEST(ReadLiteral, KeepQuotes) {
  Options keepJoin{.join = true, .keepQuotes = true};
  CheckCases({
      {"double quotes", "\"ab\"", kKeep, "\"ab\"", 4},
      {"angle brackets", "<ab>", kKeep, "<ab>", 4},
      {"empty literal", "''", kKeep, "''", 2},
      {"joined", "\"a\" \"b\"", keepJoin, "\"ab\"", 7},
      // An unterminated literal keeps its opener and what was read.
      {"unterminated", "\"ab", kKeep, "\"ab", 3},
      {"no literal", "ab", kKeep, "", 0},
  });
}

// Resolves %ver% to 1.0 and any span of more than 259 characters to "long";
// counts its calls.
int TestResolver(const char* text, char* output, int* resolved,
                 void* userData) {
  ++*static_cast<int*>(userData);
  const char* value = std::strcmp(text, "%ver%") == 0 ? "1.0"
                      : std::strlen(text) > 259       ? "long"
                                                      : nullptr;
  if (value == nullptr) return 0;
  if (output != nullptr) std::strcpy(output, value);
  if (resolved != nullptr) *resolved = 1;
  return static_cast<int>(std::strlen(value));
}

TEST(ReadLiteral, Macros) {
  int calls = 0;
  Options macros{.macros = true, .callback = TestResolver, .userData = &calls};
  Options macrosEscapes = macros;
  macrosEscapes.escapes = true;
  std::string longSpan = "%" + std::string(300, 'n') + "%";
  CheckCases({
      {"resolved", "\"v%ver%!\"", macros, "v1.0!", 9},
      {"unresolved stays as written", "\"%tarn_no_such%\"", macros,
       "%tarn_no_such%", 16},
      {"span runs over the quote", "\"%a\"b%\"", macros, "%a\"b%", 7},
      {"span ends at the end of text", "\"a%b", macros, "a%b", 4},
      {"expansion is not unescaped", "\"%ver%\\n\"", macrosEscapes, "1.0\n", 9},
      {"long span", "\"" + longSpan + "\"", macros, "long", 304},
      {"macros off", "\"%ver%\"", kPlain, "%ver%", 7},
  });
  EXPECT_GT(calls, 0);

  // Skip mode steps over spans without expanding them: they count nothing.
  calls = 0;
  const char* text = "\"v%ver%!\"";
  const char* cursor = text;
  EXPECT_EQ(ReadLiteral(&cursor, nullptr, false, false, true, TestResolver,
                        &calls, false),
            2);
  EXPECT_EQ(cursor, text + 9);
  EXPECT_EQ(calls, 0);
}

// Reads the literal that follows `name` in the header fixture.
std::string ReadDefine(const std::string& header, const char* name,
                       const Options& o) {
  size_t at = header.find(name);
  if (at == std::string::npos) return "<missing>";
  size_t quote = header.find('"', at);
  return ReadAllModes(header.substr(quote), o).value;
}

TEST(ReadLiteral, HeaderFixture) {
  std::ifstream file(TARN_TEST_DATA "/literal_sample.h", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  std::string header{std::istreambuf_iterator<char>(file), {}};

  Options joinEscapes{.join = true, .escapes = true, .macros = true};
  EXPECT_EQ(ReadDefine(header, "TARN_BANNER", joinEscapes),
            "Tarn Library v1.02 (01.09.2020)");

  // The program's folder comes in unchanged; the escapes around it decode.
  std::vector<char> folder(
      static_cast<size_t>(GetModulePathPart(nullptr, MODULE_FOLDER)) + 1);
  GetModulePathPart(folder.data(), MODULE_FOLDER);
  EXPECT_EQ(ReadDefine(header, "TARN_TOOL", joinEscapes),
            std::string(folder.data()) + "\\Tools\\arj32.exe");
}

TEST(ReadEscapedChar, Table) {
  struct {
    const char* text;
    int value;  // low 8 bits
    size_t cursorOffset;
  } cases[] = {
      {"a", 'a', 1},
      {"\\a", 7, 2},
      {"\\b", 8, 2},
      {"\\t", 9, 2},
      {"\\n", 10, 2},
      {"\\v", 11, 2},
      {"\\f", 12, 2},
      {"\\r", 13, 2},
      {"\\s", 32, 2},
      {"\\0", 0, 2},
      {"\\0777", 0xFF, 5},
      {"\\08", 0, 2},
      {"\\x41g", 0x41, 4},
      {"\\xff", 0xFF, 4},
      {"\\xg", 'x', 2},
      {"\\cA", 0, 3},
      {"\\cZ", 25, 3},
      {"\\c`", 31, 3},
      {"\\ca", 'c', 2},
      {"\\c", 'c', 2},
      {"\\400", 144, 4},
      {"\\9x", 9, 2},
      {"\\\\", '\\', 2},
      {"\\\"", '"', 2},
      {"\\99999999999999999999999", 0xFF, 24},  // overflow saturates
      {"", 0, 0},    // the terminator is never passed
      {"\\", 0, 1},  // a trailing backslash stops on the terminator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* cursor = c.text;
    EXPECT_EQ(ReadEscapedChar(&cursor) & 0xFF, c.value);
    EXPECT_EQ(static_cast<size_t>(cursor - c.text), c.cursorOffset);
  }
}

TEST(ReadEscapedChar, PlainHighBytesAreSigned) {
  const char* text = "\xE9";
  EXPECT_EQ(ReadEscapedChar(&text), -23);
}

}  // namespace
