// The texts the dialog shows besides its rows: the title, the progress of a
// scan, the note of an empty list and the summary of what could not be
// read. All are UTF-8, ready for any face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/IncludeFolder.h"
#include "walk/FileListing.h"

// The window's title.
inline constexpr char DIALOG_TITLE[] = "Tarn Library (01.09.2020)";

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
std::vector<std::string> UnreadableLines(const std::vector<ReadProblem>& problems,
                                         size_t limit);

// The lines a count's tooltip adds for `count` unreadable items, of which
// `lines` are named: "" when `count` is 0, otherwise a blank line,
// "N folder(s) or file(s) could not be read:", the named lines, and "..."
// when some are not named.
std::string UnreadableSummary(const std::vector<std::string>& lines,
                              size_t count);
