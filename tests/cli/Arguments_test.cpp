// Reading the command line's words: values that look like options, "=",
// "--", the folder's raw bytes, and the first problem's text.
#include "cli/Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses `words` (the program name is added in front).
std::string Parse(std::vector<const char*> words, Arguments& arguments) {
  // `words` is a copy, so the insertion leaves the caller's table alone. The count passed on
  // includes the program name, as argc does. The vector dies on return, but its pointers lead to
  // string literals, which live on.
  words.insert(words.begin(), "tarnlib");
  return ParseArguments(static_cast<int>(words.size()), words.data(),
                        arguments);
}

TEST(Arguments, ValuesAndFolder) {
  // An option that takes a value consumes the next word whatever it looks like: in "--entry
  // --list" the entry is "--list" and the mode stays Window. The inline form splits at the first
  // "=", so "--entry=a=b" gives "a=b". Help wins over an earlier mode option and version over a
  // later one.
  const struct {
    std::vector<const char*> words;
    RunMode mode;
    // Null and "" differ: "--entry=" gives an entry that is present but empty.
    const char* entry;   // null: no entry given
    const char* folder;  // null: no folder given
  } cases[] = {
      {{}, RunMode::Window, nullptr, nullptr},
      {{"--list", "--entry", "-h"}, RunMode::List, "-h", nullptr},
      {{"--list", "--entry=-h"}, RunMode::List, "-h", nullptr},
      {{"--entry", "--list"}, RunMode::Window, "--list", nullptr},
      {{"--entry="}, RunMode::Window, "", nullptr},
      {{"--entry=a=b", "dir"}, RunMode::Window, "a=b", "dir"},
      {{"--entries", "--", "--list"}, RunMode::Entries, nullptr, "--list"},
      {{"-", "--list"}, RunMode::List, nullptr, "-"},
      {{"--list", "\xe0\xe1\\x"}, RunMode::List, nullptr, "\xe0\xe1\\x"},
      {{"--list", ""}, RunMode::List, nullptr, ""},
      {{"--list", "--help"}, RunMode::Help, nullptr, nullptr},
      {{"-v", "--entries"}, RunMode::Version, nullptr, nullptr},
  };
  for (const auto& test : cases) {
    // back() on an empty vector is undefined, so the row without words gets its own label.
    SCOPED_TRACE(test.words.empty() ? "(none)" : test.words.back());
    Arguments arguments;
    EXPECT_EQ(Parse(test.words, arguments), "");
    EXPECT_EQ(arguments.mode, test.mode);
    EXPECT_EQ(arguments.hasEntry, test.entry != nullptr);
    if (test.entry) {
      EXPECT_EQ(arguments.entry, test.entry);
    }
    EXPECT_EQ(arguments.hasIncludeDir, test.folder != nullptr);
    if (test.folder) {
      EXPECT_EQ(arguments.includeDir, test.folder);
    }
  }
}

TEST(Arguments, CategoryFormatAndStrict) {
  Arguments arguments;
  // Mixes the separate and the "=" form of one option, and repeats it to show that the later value
  // replaces the earlier.
  EXPECT_EQ(Parse({"--category", "<all>", "--format=csv", "--strict",
                   "--category=api"},
                  arguments),
            "");
  EXPECT_TRUE(arguments.hasCategory);
  EXPECT_EQ(arguments.category, "api");  // the last one counts
  EXPECT_EQ(arguments.format, ListingFormat::CSV);
  EXPECT_TRUE(arguments.strict);
}

TEST(Arguments, ProblemsNameTheWord) {
  // A rejected option is named without its value, so "--colour=red" is reported as '--colour'.
  const struct {
    std::vector<const char*> words;
    const char* problem;
  } bad[] = {
      {{"--colour"}, "unrecognized option '--colour'"},
      {{"--colour=red"}, "unrecognized option '--colour'"},
      {{"-x"}, "unrecognized option '-x'"},
      {{"--lis"}, "unrecognized option '--lis'"},  // no abbreviations
      {{"--entry"}, "option '--entry' requires an argument"},
      {{"--list=1"}, "option '--list' doesn't allow an argument"},
      {{"--format", "xml"}, "unknown format 'xml' (tsv, csv or json)"},
      {{"a", "b"}, "too many arguments"},
      {{"--list", "--entries"}, "--list and --entries cannot be combined"},
  };
  for (const auto& test : bad) {
    SCOPED_TRACE(test.problem);
    Arguments arguments;
    // The full text is compared, so rewording a message means changing its row here; an empty text
    // stands for success.
    EXPECT_EQ(Parse(test.words, arguments), test.problem);
  }
}

}  // namespace
