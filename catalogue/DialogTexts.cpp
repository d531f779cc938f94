// Title, progress, empty-list and unreadable-item texts of the dialog.
#include "catalogue/DialogTexts.h"

#include <cerrno>
#include <cstring>

#include "catalogue/PathText.h"
#include "catalogue/ShownText.h"

// Builds the dialog's messages from the values passed in; no function here keeps state between
// calls. Paths go through ShownText or PathText before they enter a message. The text on
// unreadable items is made in steps: UnreadableLines names the first few, UnreadableSummary puts
// the full count above them, and CountTipText appends the result to the fixed tip.
std::string ScanProgressText(uint64_t files) {
  std::string digits = std::to_string(files);
  // Works from the right, so an inserted comma never shifts a position still to come: 1234567
  // becomes 1234,567 at 4, then 1,234,567 at 1, and -2 ends the loop. The signed index is needed,
  // since an unsigned one would wrap below zero.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), 1, ',');
  return "Scanning... " + digits + (files == 1 ? " file" : " files");
}

namespace {

std::string FolderReason(const FolderCheck& check) {
  switch (check.fault) {
    case FolderFault::MISSING:
      return "does not exist";
    case FolderFault::NOT_FOLDER:
      return "is not a folder";
    case FolderFault::UNREADABLE:
      // An error of 0 carries no system reason, and strerror would describe it as success.
      if (check.error == EACCES || check.error == EPERM || check.error == 0)
        return "permission denied";
      return std::strerror(check.error);
    // EmptyListNote answers these two itself before it asks for a reason.
    case FolderFault::EMPTY:
    case FolderFault::NONE:
      break;
  }
  return std::string();
}

}  // namespace

std::string EmptyListNote(const FolderCheck& check,
                          const std::string& includeDir) {
  if (check.fault == FolderFault::NONE) return "No files in this category";
  if (check.fault == FolderFault::EMPTY) return "No include folder given";
  return ShownText(includeDir) + ": " + FolderReason(check);
}

std::vector<std::string> UnreadableLines(
    const std::vector<ReadProblem>& problems, size_t limit) {
  std::vector<std::string> lines;
  for (const ReadProblem& problem : problems) {
    // Tested before the append, so a limit of 0 gives no lines.
    if (lines.size() == limit) break;
    lines.push_back(ShownText(problem.path) + ": " + ProblemReason(problem));
  }
  return lines;
}

std::string UnreadableSummary(const std::vector<std::string>& lines,
                              size_t count) {
  if (count == 0) return std::string();
  std::string text = "\n\n" + std::to_string(count) +
                     " folder(s) or file(s) could not be read:";
  for (const std::string& line : lines) text += "\n" + line;
  // With a count of 5 and 3 named lines, the dots stand for the other 2.
  if (count > lines.size()) text += "\n...";
  return text;
}

std::string CountTipText(const std::string& unreadableSummary) {
  return COUNT_TIP + unreadableSummary;
}

std::string IncludeFolderTip(const std::string& absoluteFolder) {
  return "Include folder: " + ShownText(absoluteFolder);
}

std::string OpenFailureText(const std::string& path) {
  return "Cannot open " + PathText(path) +
         ": no application is set up to open it.";
}

std::string OpenFolderFailureText(const std::string& path) {
  return "Cannot open the folder that holds " + PathText(path) + ".";
}

std::string CopyPathFailureText(const std::string& path) {
  return "Cannot put the path " + PathText(path) + " on the clipboard.";
}
