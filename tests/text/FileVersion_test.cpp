// GetFileVersion over real header texts and over generated edge cases.
#include "text/FileVersion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "string/LibString.h"
#include "tests/support/TempTree.h"
#include "text/Literal.h"

namespace {

struct Lookup {
  bool found;
  std::string version;
  std::string title;
};

// The lookup as a whole-text search: the text up to its first NUL, the
// first occurrence of the key, white space, then the literal read in place.
// The chunked reader must agree with it on every input.
Lookup WholeTextLookup(std::string text, const std::string& stem) {
  text.resize(std::strlen(text.c_str()));
  std::string key = "VERSION_";
  for (char ch : stem) key += (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch;
  const char* cursor = std::strstr(text.c_str(), key.c_str());
  if (!cursor) return {false, "", ""};
  cursor += key.size();
  while (std::strchr("\t\n\v\f\r \xA0", *cursor) && *cursor) ++cursor;
  if (*cursor != '"') return {false, "", ""};
  int length = ReadLiteral(&cursor, LITERAL_MEASURE, false, false, false,
                           nullptr, nullptr, false);
  std::string value(static_cast<size_t>(length) + 1, '\0');
  ReadLiteral(&cursor, value.data(), false, false, false, nullptr, nullptr,
              false);
  return {true, value.c_str(), ""};
}

// Feeds `text` to a scanner in pieces cut at `cuts`.
Lookup ChunkedLookup(const std::string& text, const std::string& stem,
                     const std::vector<size_t>& cuts) {
  VersionScanner scanner;
  scanner.Start(stem);
  size_t from = 0;
  for (size_t cut : cuts) {
    if (cut <= from || cut > text.size()) continue;
    if (scanner.Feed(text.data() + from, cut - from)) break;
    from = cut;
  }
  if (from < text.size()) scanner.Feed(text.data() + from, text.size() - from);
  scanner.Finish();
  return {scanner.Found(), scanner.Value(), ""};
}

Lookup Look(const std::string& path) {
  LibString version("stale");
  LibString title;
  bool found = GetFileVersion(path.c_str(), version, title);
  return {found, version.GetText(), title.GetText()};
}

TEST(GetFileVersion, HeaderFixtures) {
  struct Case {
    const char* file;
    bool found;
    const char* version;
  } cases[] = {
      {"StrUtil.h", true, "1.02"},
      {"StrUtil.cpp", true, "1.02b"},  // same key, its own value
      {"FileFind.h", true, "2.10"},    // CR LF line ends
      {"Registry.h", true, "3.14"},    // backslash line end inside the value
      {"Limits.h", false, ""},         // VERSION_LIMITS_MAX comes first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = std::string(TARN_TEST_DATA) + "/versions/" + c.file;
    Lookup result = Look(ToLibraryPath(path.c_str()));
    EXPECT_EQ(result.found, c.found);
    EXPECT_EQ(result.version, c.version);
  }
}

TEST(VersionScanner, AgreesWithTheWholeTextSearchAtEveryCut) {
  using std::string;
  const string texts[] = {
      "#define VERSION_AB \"1.02\"",
      "VERSION_A VERSION_AB\r\n \t\"x\\\r\ny\"",
      "VERSION_ABVERSION_AB \"2\"",         // first occurrence is followed by V
      "VERSION_AB \"multi\nline\\\nvalue",  // unterminated, continued
      "VERSION_AB\xA0\"z\x1Aq\"",           // 0x1A ends the value
      string("VERSION_AB \"be\0fore\"", 19),  // NUL ends the text
      "VERSION_AB \"tail\\",                  // backslash at the end
      "VERSION_AB 'single'",
      "VERSIONVERSION_AB\"\"",
      "VVVERSION_AB  \"  \"",
  };
  for (const string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    Lookup expected = WholeTextLookup(text, "ab");
    for (size_t first = 0; first <= text.size(); ++first) {
      for (size_t second = first; second <= text.size(); ++second) {
        Lookup got = ChunkedLookup(text, "ab", {first, second});
        ASSERT_EQ(got.found, expected.found) << first << " " << second;
        ASSERT_EQ(got.version, expected.version) << first << " " << second;
      }
    }
  }
}

TEST(VersionScanner, AgreesWithTheWholeTextSearchOnRandomTexts) {
  // Texts made of the pieces that matter, cut into random chunks.
  const char* const pieces[] = {"VERSION_", "VER",  "SION_", "K",  "k",
                                " ",        "\r\n", "\"",    "\\", "x",
                                "1.0",      "\xA0", "\x1A",  "\t"};
  std::mt19937 random(7);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    int count = 1 + static_cast<int>(random() % 16);
    for (int i = 0; i < count; ++i)
      text += pieces[random() % std::size(pieces)];
    std::vector<size_t> cuts;
    for (int i = 0; i < 3; ++i) cuts.push_back(random() % (text.size() + 1));
    std::sort(cuts.begin(), cuts.end());
    Lookup expected = WholeTextLookup(text, "k");
    Lookup got = ChunkedLookup(text, "k", cuts);
    ASSERT_EQ(got.found, expected.found) << testing::PrintToString(text);
    ASSERT_EQ(got.version, expected.version) << testing::PrintToString(text);
  }
}

TEST(GetFileVersion, AgreesWithTheWholeTextSearchOnTheFixtures) {
  for (const auto& item : std::filesystem::directory_iterator(
           std::string(TARN_TEST_DATA) + "/versions")) {
    SCOPED_TRACE(item.path().string());
    std::ifstream in(item.path(), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    Lookup expected = WholeTextLookup(text, item.path().stem().string());
    Lookup got = Look(ToLibraryPath(item.path().string().c_str()));
    EXPECT_EQ(got.found, expected.found);
    EXPECT_EQ(got.version, expected.version);
  }
}

class FileVersionTest : public testing::Test {
 protected:
  TempTree tree_;
  // Written through the platform's file access, so a UTF-8 name is the
  // file's real name on Windows too.
  std::string Make(const std::string& name, const std::string& content) {
    std::string path = dir_ + "/" + name;
    PlatformFile file;
    EXPECT_TRUE(file.OpenForWriting(path.c_str()) &&
                file.WriteExact(content.data(), content.size()) &&
                file.Close())
        << path;
    return path;
  }
  std::string dir_ = tree_.Path();
};

TEST_F(FileVersionTest, KeySearchAndValue) {
  using std::string;
  const string padding(3 << 20, 'x');  // spans several read chunks
  struct Case {
    string file;
    string content;
    bool found;
    string version;
  } cases[] = {
      {"strutil.h", "#define VERSION_STRUTIL \"1.02\"", true, "1.02"},
      {"a.b.h", "#define VERSION_A.B \"7\"", true, "7"},
      {"Spaced.h", "#define VERSION_SPACED\r\n  \t\"4.0\"", true, "4.0"},
      {"Nbsp.h", "VERSION_NBSP\xA0\"5\"", true, "5"},
      {"Empty.h", "#define VERSION_EMPTY \"\"", true, ""},
      {"Slash.h", "#define VERSION_SLASH \"1.0\\\"x\"", true, "1.0\\"},
      {"Open.h", "#define VERSION_OPEN \"1.5", true, "1.5"},
      {"Long.h", "VERSION_LONG \"1.2.3.4 build 5678 (release)\"", true,
       "1.2.3.4 build 5678 (release)"},
      {"Tail.h", padding + "VERSION_TAIL \"9\"", true, "9"},
      {"\xD0\x81\xD0\xB6.h", "VERSION_\xD0\x81\xD0\xB6 \"8\"", true, "8"},
      {"Lower.h", "#define version_lower \"1\"", false, ""},
      {"Single.h", "#define VERSION_SINGLE '1'", false, ""},
      {"Angle.h", "#define VERSION_ANGLE <1>", false, ""},
      {"Wrapped.h", "#define VERSION_WRAPPED \\\n \"1\"", false, ""},
      {"End.h", "#define VERSION_END", false, ""},
      {"Nul.h", string("/*\0*/ VERSION_NUL \"1\"", 21), false, ""},
      {"Late.lib", string("\177ELF\0", 5) + padding + "VERSION_LATE \"1\"",
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Lookup result = Look(Make(c.file, c.content));
    EXPECT_EQ(result.found, c.found);
    EXPECT_EQ(result.version, c.version);
  }
}

TEST_F(FileVersionTest, KeyOrValueCutAtAReadChunkBoundary) {
  // The key, the space after it and the value each straddle the end of the
  // first read chunk in one of these files.
  const std::string definition = "VERSION_EDGE \"1.2\\\r\n.3\"";
  for (size_t offset = 0; offset < definition.size(); ++offset) {
    std::string text(VERSION_CHUNK_SIZE - offset, ';');
    text += definition;
    SCOPED_TRACE(offset);
    Lookup result = Look(Make("Edge.h", text));
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.version, "1.2.3");
  }
}

TEST_F(FileVersionTest, AValueRunningOnIsCutAtTheLimit) {
  std::string text =
      "VERSION_RUN \"" + std::string(3 * VERSION_VALUE_LIMIT, 'v');
  Lookup result = Look(Make("Run.h", text));
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.version.size(), VERSION_VALUE_LIMIT - 1);  // less the quote
}

TEST_F(FileVersionTest, TitleKeepsTheUpperCasedName) {
  Lookup result = Look(Make("mixed.Case.cpp", "VERSION_MIXED.CASE \"2\""));
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.title, "MIXED.CASE");

  // A file that cannot be opened leaves the scratch title alone and clears
  // the caller's version.
  LibString version("stale");
  LibString title("previous");
  EXPECT_FALSE(GetFileVersion((dir_ + "/missing.h").c_str(), version, title));
  EXPECT_STREQ(version.GetText(), "");
  EXPECT_STREQ(title.GetText(), "previous");
  EXPECT_FALSE(GetFileVersion(dir_.c_str(), version, title));  // a folder
  EXPECT_FALSE(GetFileVersion(nullptr, version, title));
}

}  // namespace
