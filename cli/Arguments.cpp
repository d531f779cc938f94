// Reading the command line's words, one at a time, against a small table of
// the options the program knows.
#include "cli/Arguments.h"

#include <cstring>
#include <string_view>

#include "text/QuotedName.h"

namespace {

// Turns command words into a request in two stages. ParseArguments walks the words once:
// FindOption matches each option against the table, Apply stores plain settings straight into the
// Arguments but only notes mode options in Seen, and AddFolder takes the other words. ChooseMode
// then weighs the notes after the last word, so the order of mode options on the line doesn't
// matter. Problems travel back as text, an empty string meaning none, and the first one ends the
// parse.
enum class Option {
  Help,
  Version,
  List,
  Entries,
  Diff,
  All,
  Strict,
  Category,
  Entry,
  Format
};

struct OptionRow {
  const char* name;
  Option option;
  // When true, a missing value is an error; when false, an attached "=value" is.
  bool takesValue;
};

constexpr OptionRow kOptions[] = {
    {"--help", Option::Help, false},
    {"-h", Option::Help, false},
    {"--version", Option::Version, false},
    {"-v", Option::Version, false},
    {"--list", Option::List, false},
    {"--entries", Option::Entries, false},
    {"--diff", Option::Diff, false},
    {"--all", Option::All, false},
    {"--strict", Option::Strict, false},
    {"--category", Option::Category, true},
    {"--entry", Option::Entry, true},
    {"--format", Option::Format, true},
};

// The table row whose name is the first `length` bytes of `word`; null
// when there is none.
const OptionRow* FindOption(const char* word, size_t length) {
  for (const OptionRow& row : kOptions) {
    // The length must match as well, since strncmp alone would let "--li" pass for "--list".
    if (std::strlen(row.name) == length &&
        std::strncmp(row.name, word, length) == 0)
      return &row;
  }
  return nullptr;
}

// What the words asked for, before the modes are weighed against each other.
struct Seen {
  bool help = false, version = false, list = false, entries = false;
  bool diff = false;
  // Counts every folder word, including those too many to store, so that CheckFolders can refuse
  // them.
  int folders = 0;
};

// Applies one option (with its value when it takes one); "" or the problem.
std::string Apply(Option option, const std::string& value, Seen& seen,
                  Arguments& arguments) {
  switch (option) {
    case Option::Help:
      seen.help = true;
      break;
    case Option::Version:
      seen.version = true;
      break;
    case Option::List:
      seen.list = true;
      break;
    case Option::Entries:
      seen.entries = true;
      break;
    case Option::Diff:
      seen.diff = true;
      break;
    case Option::All:
      arguments.all = true;
      break;
    case Option::Strict:
      arguments.strict = true;
      break;
    case Option::Category:
      arguments.hasCategory = true;
      // A repeated option overwrites the earlier value, so the last one wins.
      arguments.category = value;
      break;
    case Option::Entry:
      arguments.hasEntry = true;
      arguments.entry = value;
      break;
    case Option::Format:
      if (!ParseListingFormat(value, arguments.format))
        return "unknown format " + QuotedName(value) + " (tsv, csv or json)";
      break;
  }
  return std::string();
}

// Stores the first word as includeDir and the second as newIncludeDir, whether or not --diff has
// been seen yet, because it may still follow.
void AddFolder(const char* word, Seen& seen, Arguments& arguments) {
  ++seen.folders;
  if (seen.folders == 2) arguments.newIncludeDir = word;
  if (seen.folders > 1) return;
  arguments.hasIncludeDir = true;
  arguments.includeDir = word;
}

// --diff compares two folders, OLD and NEW; every other mode takes one.
std::string CheckFolders(const Seen& seen, const Arguments& arguments) {
  const int most = seen.diff ? 2 : 1;
  if (seen.folders > most) return "too many arguments";
  // Help and version lift the two-folder minimum, so "--diff --help" works, but not the maximum
  // checked above.
  if (seen.diff && !seen.help && !seen.version && seen.folders < 2)
    return "--diff needs two folders, OLD and NEW";
  if (arguments.all && !seen.diff) return "--all needs --diff";
  return std::string();
}

// Refuses conflicts before picking a mode, so "--help --list --entries" is still an error. Among
// compatible flags help outranks version, and both outrank the rest; with no flag the mode stays
// at its default, Window.
std::string ChooseMode(const Seen& seen, Arguments& arguments) {
  if (seen.list && seen.entries)
    return "--list and --entries cannot be combined";
  if (seen.diff && (seen.list || seen.entries))
    return std::string("--diff and ") + (seen.list ? "--list" : "--entries") +
           " cannot be combined";
  std::string problem = CheckFolders(seen, arguments);
  if (!problem.empty()) return problem;
  if (seen.help)
    arguments.mode = RunMode::Help;
  else if (seen.version)
    arguments.mode = RunMode::Version;
  else if (seen.list)
    arguments.mode = RunMode::List;
  else if (seen.entries)
    arguments.mode = RunMode::Entries;
  else if (seen.diff)
    arguments.mode = RunMode::Diff;
  return std::string();
}

}  // namespace

std::string ParseArguments(int argc, const char* const* argv,
                           Arguments& arguments) {
  Seen seen;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    // A lone "-" is an ordinary argument, as in every GNU tool.
    if (optionsEnded || word[0] != '-' || word[1] == '\0') {
      AddFolder(word, seen, arguments);
      continue;
    }
    if (std::strcmp(word, "--") == 0) {
      optionsEnded = true;
      continue;
    }
    // Splits at the first "=" and for long names alone: "--entry=a=b" gives the value "a=b", while
    // "-h=x" is looked up whole and not recognized.
    const char* equals = word[1] == '-' ? std::strchr(word, '=') : nullptr;
    const size_t nameLength = equals ? equals - word : std::strlen(word);
    const OptionRow* row = FindOption(word, nameLength);
    const std::string name = QuotedName(std::string_view(word, nameLength));
    if (!row) return "unrecognized option " + name;
    std::string value;
    // Tests the pointer, not the text, so "--entry=" supplies an empty value instead of taking the
    // next word.
    if (row->takesValue && equals) {
      value = equals + 1;
    } else if (row->takesValue) {
      if (i + 1 >= argc) return "option " + name + " requires an argument";
      // Advancing i here keeps the value from being read again as an option or folder.
      value = argv[++i];
    } else if (equals) {
      return "option " + name + " doesn't allow an argument";
    }
    std::string problem = Apply(row->option, value, seen, arguments);
    if (!problem.empty()) return problem;
  }
  return ChooseMode(seen, arguments);
}
