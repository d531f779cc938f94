// The command line's words read into a request: the mode, the category and
// entry asked for, the listing format, the strict flag and the include
// folder. Options follow GNU conventions: long names spelled out whole, a
// value either after "=" or as the next word (even a word that begins with
// "-", so `--entry -h` names the entry "-h"), and "--" ending the options.
// The folder argument is kept as the bytes it is; nothing is decoded.
#pragma once

#include <string>

#include "catalogue/ExitStatus.h"
#include "catalogue/ListingWriter.h"

enum class RunMode { Window, List, Entries, Diff, Help, Version };

struct Arguments {
  RunMode mode = RunMode::Window;
  bool hasCategory = false;  // false: the window's start-up category
  std::string category;
  bool hasEntry = false;  // false: the category's preselected entry
  std::string entry;
  ListingFormat format = ListingFormat::TSV;
  bool strict = false;
  bool all = false;            // --diff: unchanged rows too
  bool hasIncludeDir = false;  // false: the bundled sample library
  std::string includeDir;      // raw bytes of the argument, possibly empty
  std::string newIncludeDir;   // --diff: NEW; includeDir is then OLD
};


// Reads argv[1] .. argv[argc - 1] into `arguments`. Returns "" on success,
// else the one-line description of the first problem (without the program
// name), and `arguments` is then incomplete.
std::string ParseArguments(int argc, const char* const* argv,
                           Arguments& arguments);
