// The texts of --help and --version.
#pragma once

#include <string>

// The option summary that --help prints, ending with a line break.
std::string HelpText();
// "tarnlib (<product name>) <version>" and a line break, for --version.
std::string VersionText();
