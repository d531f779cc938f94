// The texts of --help and --version. The help's last line is the system's
// own (UsageText_posix.cpp, UsageText_win32.cpp): when the window gives way
// to the listing depends on what the system shows windows on.
#pragma once

#include <string>

// The option summary that --help prints, ending with a line break.
std::string HelpText();
// "tarnlib (<product name>) <version>" and a line break, for --version.
std::string VersionText();
// The help's last line, with its line break: when a run without a mode
// option prints the file list instead of opening the window.
const char* WindowFallbackNote();
