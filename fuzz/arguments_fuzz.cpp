// Fuzz target of the command-line reader: any argument words end in a
// request or in a one-line usage message, and the request is the one a
// plain reading of the GNU rules gives: long names whole, a value after "="
// or as the next word whatever that word begins with ("--entry -h" names
// the entry "-h"), "--" ending the options, a lone "-" being a folder;
// --diff takes two folders (OLD and NEW) and --all only beside it.
//
// Input: the words, separated by NUL bytes (a word cannot hold one).
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "fuzz/FuzzBytes.h"

namespace {

struct Expected {
  bool ok = true;
  Arguments arguments;
};

bool TakesValue(const std::string& name) {
  return name == "--category" || name == "--entry" || name == "--format";
}

bool IsFlag(const std::string& name) {
  return name == "--help" || name == "-h" || name == "--version" ||
         name == "-v" || name == "--list" || name == "--entries" ||
         name == "--strict" || name == "--diff" || name == "--all";
}

// The request the words make, read rule by rule.
Expected Reference(const std::vector<std::string>& words) {
  Expected expected;
  Arguments& a = expected.arguments;
  bool help = false, version = false, list = false, entries = false;
  bool diff = false;
  int folders = 0;
  bool ended = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (ended || word.size() < 2 || word[0] != '-') {
      if (++folders == 1) a.hasIncludeDir = true, a.includeDir = word;
      if (folders == 2) a.newIncludeDir = word;
      continue;
    }
    if (word == "--") {
      ended = true;
      continue;
    }
    const size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    std::string value;
    if (TakesValue(name)) {
      if (equals != std::string::npos) {
        value = word.substr(equals + 1);
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        return {false, {}};
      }
    } else if (!IsFlag(name) || equals != std::string::npos) {
      return {false, {}};
    }
    if (name == "--category") a.hasCategory = true, a.category = value;
    if (name == "--entry") a.hasEntry = true, a.entry = value;
    if (name == "--format" && !ParseListingFormat(value, a.format)) return {false, {}};
    if (name == "--strict") a.strict = true;
    if (name == "--all") a.all = true;
    diff |= name == "--diff";
    help |= name == "--help" || name == "-h";
    version |= name == "--version" || name == "-v";
    list |= name == "--list";
    entries |= name == "--entries";
  }
  if (list && entries) return {false, {}};
  if (diff && (list || entries)) return {false, {}};
  if (folders > (diff ? 2 : 1)) return {false, {}};
  // --help and --version answer whatever else is asked.
  if (diff && !help && !version && folders < 2) return {false, {}};
  if (a.all && !diff) return {false, {}};
  a.mode = help      ? RunMode::Help
           : version ? RunMode::Version
           : list    ? RunMode::List
           : entries ? RunMode::Entries
           : diff    ? RunMode::Diff
                     : RunMode::Window;
  return expected;
}

bool Same(const Arguments& left, const Arguments& right) {
  return left.mode == right.mode && left.hasCategory == right.hasCategory &&
         left.category == right.category && left.hasEntry == right.hasEntry &&
         left.entry == right.entry && left.format == right.format &&
         left.strict == right.strict &&
         left.hasIncludeDir == right.hasIncludeDir &&
         left.includeDir == right.includeDir && left.all == right.all &&
         left.newIncludeDir == right.newIncludeDir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words;
  if (size > 0) {
    words.emplace_back();
    for (size_t i = 0; i < size; ++i) {
      if (data[i] == '\0') {
        words.emplace_back();
      } else {
        words.back() += static_cast<char>(data[i]);
      }
    }
  }
  std::vector<const char*> argv{"tarnlib"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);

  Arguments arguments;
  const std::string problem =
      ParseArguments(static_cast<int>(argv.size() - 1), argv.data(), arguments);
  const Expected expected = Reference(words);
  FuzzCheck(problem.empty() == expected.ok, "accepted or refused wrongly");
  if (problem.empty()) {
    FuzzCheck(Same(arguments, expected.arguments), "the request differs");
  } else {
    FuzzCheck(problem.find_first_of("\r\n") == std::string::npos,
              "a usage message spans more than one line");
  }
  return 0;
}
