// The command line: which mode to run, on which folder, with which choice.
//
//   tarnlib [INCLUDE_DIR]                   the window
//   tarnlib --list [--category C] [--entry E] [INCLUDE_DIR]
//   tarnlib --entries [--category C] [INCLUDE_DIR]
//   tarnlib --help | --version
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

class CReportList;
class QComboBox;

enum class RunMode { Window, List, Entries, Help, Version };

struct CommandLineOptions {
  RunMode mode = RunMode::Window;
  bool hasCategory = false;  // false: the window's own start-up choice
  QString category;
  bool hasEntry = false;  // false: what the window preselects
  QString entry;
  QString includeDir;  // empty: the bundled sample library
  QString error;       // set when the arguments are wrong
  QString helpText;
};

// Exit status for wrong arguments, an unknown choice or a missing folder.
inline constexpr int EXIT_USAGE = 2;

// True when the arguments ask for a mode that never shows a window (list,
// entries, help or version). Looked at before the application object
// exists, so that such runs need no display.
bool WantsNoWindow(int argc, char** argv);
// True when a window can be shown: X11 or Wayland with a display named, or
// an explicitly chosen platform other than "offscreen" and "minimal".
bool HasDisplay();
// Reads the arguments (program name first, as QCoreApplication gives them);
// `error` names the first problem found.
CommandLineOptions ParseCommandLine(const QStringList& arguments);

// The list's rows as tab-separated lines Entry, File, Version, Writed, Size
// after one header line with those titles.
void WriteListing(const CReportList& list, FILE* out);
// The selector's items, one per line, in its order.
void WriteEntries(const QComboBox& combo, FILE* out);
