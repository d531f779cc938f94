// Which extensions make a library file.
#include "walk/LibraryExtensions.h"

#include <gtest/gtest.h>

TEST(IsLibraryExtension, AcceptsTheEightExtensionsInAnyCase) {
  // The first eight entries are the extensions in lower case; the last five repeat some with
  // capitals, so case folding is checked for whole and mixed capitals.
  for (const char* ext : {".h", ".cpp", ".c", ".clw", ".dsp", ".dsw", ".rc",
                          ".lib", ".H", ".CPP", ".Rc", ".LIB", ".cLw"}) {
    SCOPED_TRACE(ext);
    EXPECT_TRUE(IsLibraryExtension(ext));
  }
  struct {
    const char* ext;
    const char* why;
  } bad[] = {
      {".txt", "not a library extension"},
      {"", "no extension"},
      {"h", "the dot belongs to the extension"},
      {".hpp", "longer than .h"},
      {".c ", "trailing blank"},
      {".cp", "a prefix of .cpp"},
      {".\xC8", "bytes above 127 have no case"},
      {nullptr, "null text"},
  };
  for (const auto& c : bad) {
    // The trace names the reason, not the extension, because an empty or null text would not tell
    // which row failed.
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(IsLibraryExtension(c.ext));
  }
}

TEST(HasLibraryExtension, ReadsTheExtensionFromTheLastDot) {
  // "a.b.cpp" passes only if the search starts at the last dot, as the first would give ".b.cpp";
  // ".clw" shows that a dot at index 0 still starts an extension.
  for (const char* name : {"StrUtil.H", "a.b.cpp", ".clw"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(HasLibraryExtension(name));
  }
  struct {
    const char* name;
    const char* why;
  } bad[] = {
      {"cpp", "no dot"},
      {"x.cpp.bak", "only the last extension counts"},
      {"a.h\\b", "a backslash after the dot is part of the extension"},
      {nullptr, "null name"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(HasLibraryExtension(c.name));
  }
}

TEST(MatchAnyNoCase, ComparesOnlyTheFirstCountEntries) {
  // The null sits in the middle, so finding "three" at index 2 proves that the scan skips a null
  // entry and doesn't stop there.
  const char* const table[] = {"One", nullptr, "three"};
  EXPECT_TRUE(MatchAnyNoCase("ONE", table, 3));
  EXPECT_TRUE(MatchAnyNoCase("Three", table, 3));
  EXPECT_FALSE(MatchAnyNoCase("three", table, 2));  // past the count
  // With a count of 0 even the matching first entry must not be compared.
  EXPECT_FALSE(MatchAnyNoCase("one", table, 0));
  EXPECT_FALSE(MatchAnyNoCase("", table, 3));  // a null entry is not ""
  // A null table gives no match even with a count of 3.
  EXPECT_FALSE(MatchAnyNoCase("one", nullptr, 3));
}
