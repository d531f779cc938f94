// GetFileVersion over real header texts and over generated edge cases.
#include "text/FileVersion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Paths.h"
#include "string/LibString.h"
#include "tests/support/TempTree.h"

namespace {

struct Lookup {
  bool found;
  std::string version;
  std::string title;
};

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

class FileVersionTest : public testing::Test {
 protected:
  TempTree tree_;
  std::string Make(const std::string& name, const std::string& content) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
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
