// The program's run: arguments, the include folder and the choice checked
// against the catalogue, then the requested output or the window.
#include "cli/CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/IncludeFolder.h"
#include "catalogue/ListingWriter.h"
#include "catalogue/Selection.h"
#include "catalogue/ShownText.h"
#include "cli/Arguments.h"
#include "cli/CheckedOutput.h"
#include "cli/DisplayProbe.h"
#include "cli/UsageText.h"
#include "cli/WindowModule.h"
#include "text/QuotedName.h"

namespace {

// Writes one message line. Names inside `text` are quoted already; the
// rest (reasons from the system or a library) is made one line here.
void Say(const std::string& text) {
  std::fprintf(stderr, "tarnlib: %s\n", OneLineText(text).c_str());
}

// Fills `selection` from the arguments, as the window opens with them:
// the include folder, the category and its entry items, the chosen entry.
// Returns "" or the problem's one-line text.
std::string Choose(const Arguments& arguments, Selection& selection) {
  int category = START_CATEGORY;
  if (arguments.hasCategory) {
    category = FindCategory(arguments.category);
    if (category < 0)
      return "unknown category " + QuotedName(arguments.category);
  }
  std::string includeDir =
      arguments.hasIncludeDir ? arguments.includeDir : FindSampleLibrary();
  if (!arguments.hasIncludeDir && includeDir.empty())
    return "cannot find the bundled sample library";
  const FolderCheck check = CheckIncludeFolder(includeDir);
  if (check.fault != FolderFault::NONE) return check.message;
  selection.Open(std::move(includeDir), category);
  selection.FillEntries();
  if (arguments.hasEntry && !selection.ChooseEntryNamed(arguments.entry)) {
    return "unknown entry " + QuotedName(arguments.entry) + " in category " +
           QuotedName(CATEGORIES[category].name);
  }
  return std::string();
}

// Reports each problem of the selection (each path once already); returns
// how many there were.
size_t ReportProblems(const Selection& selection) {
  for (const ReadProblem& problem : selection.Problems()) {
    Say(std::string("cannot ") + ProblemVerb(problem) + " " +
        QuotedName(problem.path, NameQuoting::WhenNeeded) + ": " +
        ProblemReason(problem));
  }
  return selection.Problems().size();
}

void WriteEntries(const Selection& selection, CheckedOutput& out) {
  for (const std::string& item : selection.EntryItems()) {
    out.Write(ShownText(item));
    out.Write("\n");
  }
}

// The listing of the chosen rows; their scan's problems join the
// selection's.
void WriteListing(Selection& selection, ListingFormat format,
                  CheckedOutput& out) {
  const Catalogue catalogue = ListCatalogue(
      CatalogueQuery{selection.IncludeDir(), selection.Listing()});
  selection.SetScanProblems(catalogue.Problems());
  ListingWriter writer(format);
  std::string text;
  writer.AppendHeader(text);
  for (int row = 0; row < catalogue.RowCount() && out.Error() == 0; ++row) {
    writer.AppendRow(text, ListingRowOf(catalogue.Rows(), row));
    out.Write(text);
    text.clear();
  }
  writer.AppendFooter(text);
  out.Write(text);
}

// A usage error: the line on standard error and, for a window run on a
// usable display, in a message box as well.
int Refuse(const std::string& problem, bool showInWindow) {
  Say(problem);
  std::string ignored;
  if (showInWindow) ShowWindowProblem(problem, ignored);
  return EXIT_USAGE;
}

// Runs the window; -1 with `note` set when it could not start, so that the
// listing is printed instead.
int RunWindow(const Selection& selection, const Arguments& arguments,
              std::string& note) {
  WindowStart start;
  start.includeDir = selection.IncludeDir();
  start.category = selection.Category();
  if (arguments.hasEntry) start.entry = selection.EntryText().c_str();
  std::string error;
  const int status = RunWindowModule(start, error);
  if (status >= 0) return status;
  if (status == WINDOW_NOT_STARTED) {
    note = "cannot open the window: " + error;
    return -1;
  }
  Say(error);
  return EXIT_USAGE;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  const bool outputOpen = GuardStandardStreams();
  Arguments arguments;
  const std::string wrong = ParseArguments(argc, argv, arguments);
  if (!wrong.empty()) return Refuse(wrong, false);
  CheckedOutput out(1, !outputOpen);
  if (arguments.mode == RunMode::Help || arguments.mode == RunMode::Version) {
    out.Write(arguments.mode == RunMode::Help ? HelpText() : VersionText());
    return FinishOutput(out, 0);
  }
  DisplayCheck display;
  if (arguments.mode == RunMode::Window) display = CheckDisplay();
  Selection selection;
  const std::string problem = Choose(arguments, selection);
  if (!problem.empty()) return Refuse(problem, display.usable);
  std::string note = display.note;
  if (display.usable) {
    const int status = RunWindow(selection, arguments, note);
    if (status >= 0) return status;
  }
  if (arguments.mode == RunMode::Window)
    Say(note + "; printing the file list instead");
  if (arguments.mode == RunMode::Entries) {
    WriteEntries(selection, out);
  } else {
    WriteListing(selection, arguments.format, out);
  }
  const bool unreadable = ReportProblems(selection) > 0;
  return FinishOutput(out,
                      arguments.strict && unreadable ? EXIT_UNREADABLE : 0);
}
