// The texts the dialog shows besides its rows: the title, the progress of a
// scan, the note of an empty list, the summary of what could not be read,
// the controls' tooltips, the row menu with its failure messages and the
// progress poll period. All are UTF-8, ready for any face; every face takes
// them from here, so the windows say the same things.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/IncludeFolder.h"
#include "walk/FileListing.h"

// The window's title.
inline constexpr char DIALOG_TITLE[] = "Tarn Library (01.09.2020)";

// How often a face shows a running scan's progress (title, count, note).
inline constexpr int PROGRESS_POLL_MS = 250;

// A control's tooltip, by the control's id in dialog template 102. The
// check flags are not drawn, so the count and the two bulk buttons are
// where a user learns about them.
struct ControlTipText {
  int controlId;
  const char* text;
};
inline constexpr char COUNT_TIP[] =
    "Checked rows. Double click a row, or press Space on it, to check or "
    "uncheck it";
inline constexpr ControlTipText CONTROL_TIPS[] = {
    {1005, "Check every row of the list"},    // "Select All"
    {1006, "Uncheck every row of the list"},  // "DeSelect All"
    {1007, COUNT_TIP},                        // the count
    {1002, "No action"},                      // "==>"
    {1008, "Category: a first-level folder of the library"},
    {1009, "Entry: a folder named by the category's master header"},
};

// The count's tooltip: COUNT_TIP, then `unreadableSummary` (the model's
// UnreadableText(), "" when the last scan read everything).
std::string CountTipText(const std::string& unreadableSummary);

// The list's tooltip outside its rows: "Include folder: <folder>", the
// folder given as an absolute operating-system path.
std::string IncludeFolderTip(const std::string& absoluteFolder);

// The row menu's labels; "&" marks the letter that chooses the command.
inline constexpr char MENU_OPEN[] = "&Open";
inline constexpr char MENU_OPEN_FOLDER[] = "Open Containing &Folder";
inline constexpr char MENU_COPY_PATH[] = "&Copy Path";

// The caption of every message box the window shows.
inline constexpr char MESSAGE_CAPTION[] = "Tarn Library";

// What a failed row command says about the file at `path` (an operating-
// system path, shown as Copy Path would put it on the clipboard).
std::string OpenFailureText(const std::string& path);
std::string OpenFolderFailureText(const std::string& path);
std::string CopyPathFailureText(const std::string& path);
// What a failed copy of the highlighted rows says.
inline constexpr char COPY_ROWS_FAILURE[] =
    "Cannot put the rows on the clipboard.";

// "Scanning... 12,345 files" ("1 file" for one).
std::string ScanProgressText(uint64_t files);

// "No files in this category" when `check` found nothing wrong, otherwise
// "<folder>: does not exist", "<folder>: is not a folder", "<folder>:
// permission denied" (or the system's reason for another read failure),
// with `includeDir` shown as library text is shown; "No include folder
// given" for an empty argument.
std::string EmptyListNote(const FolderCheck& check,
                          const std::string& includeDir);

// One line per unreadable item, "path: reason", for at most `limit` of
// `problems`.
std::vector<std::string> UnreadableLines(
    const std::vector<ReadProblem>& problems, size_t limit);

// The lines a count's tooltip adds for `count` unreadable items, of which
// `lines` are named: "" when `count` is 0, otherwise a blank line,
// "N folder(s) or file(s) could not be read:", the named lines, and "..."
// when some are not named.
std::string UnreadableSummary(const std::vector<std::string>& lines,
                              size_t count);
