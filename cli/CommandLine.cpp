// The program's run: arguments, the include folder and the choice checked
// against the catalogue, then the requested output or the window.
#include "cli/CommandLine.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/EntryList.h"
#include "catalogue/IncludeFolder.h"
#include "catalogue/ListingWriter.h"
#include "catalogue/ShownText.h"
#include "cli/Arguments.h"
#include "cli/CheckedOutput.h"
#include "cli/DiffCommand.h"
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

// Everything a run needs once the arguments are known to be usable.
struct Choice {
  std::string includeDir;
  int category = START_CATEGORY;
  EntryChoice entries;
  int entry = 0;  // item index in `entries`; -1 when none is selected
  std::vector<ReadProblem> problems;
};

// Fills `choice` from the arguments; "" or the problem's one-line text.
std::string Choose(const Arguments& arguments, Choice& choice) {
  if (arguments.hasCategory) {
    choice.category = FindCategory(arguments.category);
    if (choice.category < 0)
      return "unknown category " + QuotedName(arguments.category);
  }
  choice.includeDir =
      arguments.hasIncludeDir ? arguments.includeDir : FindSampleLibrary();
  if (!arguments.hasIncludeDir && choice.includeDir.empty())
    return "cannot find the bundled sample library";
  const FolderCheck check = CheckIncludeFolder(choice.includeDir);
  if (check.fault != FolderFault::NONE) return check.message;
  choice.entries =
      ListEntries(choice.includeDir, choice.category, &choice.problems);
  choice.entry = choice.entries.selected;
  if (arguments.hasEntry) {
    choice.entry = FindEntry(choice.entries, arguments.entry);
    if (choice.entry < 0) {
      return "unknown entry " + QuotedName(arguments.entry) + " in category " +
             QuotedName(CATEGORIES[choice.category].name);
    }
  }
  return std::string();
}

const std::string& SelectedEntry(const Choice& choice) {
  static const std::string kNone;
  const auto& items = choice.entries.items;
  return choice.entry >= 0 && choice.entry < static_cast<int>(items.size())
             ? items[choice.entry]
             : kNone;
}

// Reports each unreadable path once; returns how many there were.
size_t ReportProblems(const std::vector<ReadProblem>& problems) {
  std::set<std::string> reported;
  for (const ReadProblem& problem : problems) {
    if (!reported.insert(problem.path).second) continue;
    Say(std::string("cannot ") + ProblemVerb(problem) + " " +
        QuotedName(problem.path, NameQuoting::WhenNeeded) + ": " +
        ProblemReason(problem));
  }
  return reported.size();
}

void WriteEntries(const Choice& choice, CheckedOutput& out) {
  for (const std::string& item : choice.entries.items) {
    out.Write(ShownText(item));
    out.Write("\n");
  }
}

// The listing of the chosen rows; their scan's problems join `problems`.
void WriteListing(const Choice& choice, ListingFormat format,
                  std::vector<ReadProblem>& problems, CheckedOutput& out) {
  CatalogueQuery query;
  query.includeDir = choice.includeDir;
  query.selection =
      MakeSelection(choice.category, choice.entry, SelectedEntry(choice));
  const Catalogue catalogue = ListCatalogue(query);
  problems.insert(problems.end(), catalogue.Problems().begin(),
                  catalogue.Problems().end());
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

// --diff: each folder checked as for --list, one entry chosen for both,
// then both compared.
int RunDiff(const Arguments& arguments, CheckedOutput& out) {
  Arguments oldArguments = arguments;
  oldArguments.hasEntry = false;  // PairSelections finds it in both trees
  Arguments newArguments = oldArguments;
  newArguments.includeDir = arguments.newIncludeDir;
  Choice before, after;
  std::string problem = Choose(oldArguments, before);
  if (problem.empty()) problem = Choose(newArguments, after);
  CatalogueQuery oldQuery, newQuery;
  oldQuery.includeDir = before.includeDir;
  newQuery.includeDir = after.includeDir;
  if (problem.empty()) {
    problem = PairSelections(before.category, before.entries, after.entries,
                             arguments.hasEntry ? &arguments.entry : nullptr,
                             oldQuery, newQuery);
  }
  if (!problem.empty()) return Refuse(problem, false);
  std::vector<ReadProblem> problems = before.problems;
  problems.insert(problems.end(), after.problems.begin(), after.problems.end());
  const bool differs = WriteDiff(oldQuery, newQuery, arguments.format,
                                 arguments.all, problems, out);
  const bool unreadable = ReportProblems(problems) > 0;
  return FinishDiff(out, differs, arguments.strict, unreadable);
}

// Runs the window; -1 with `note` set when it could not start, so that the
// listing is printed instead.
int RunWindow(const Choice& choice, const Arguments& arguments,
              std::string& note) {
  WindowStart start;
  start.includeDir = choice.includeDir;
  start.category = choice.category;
  if (arguments.hasEntry) start.entry = SelectedEntry(choice).c_str();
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
  if (arguments.mode == RunMode::Diff) return RunDiff(arguments, out);
  DisplayCheck display;
  if (arguments.mode == RunMode::Window) display = CheckDisplay();
  Choice choice;
  const std::string problem = Choose(arguments, choice);
  if (!problem.empty()) return Refuse(problem, display.usable);
  std::string note = display.note;
  if (display.usable) {
    const int status = RunWindow(choice, arguments, note);
    if (status >= 0) return status;
  }
  if (arguments.mode == RunMode::Window)
    Say(note + "; printing the file list instead");
  std::vector<ReadProblem> problems = choice.problems;
  if (arguments.mode == RunMode::Entries) {
    WriteEntries(choice, out);
  } else {
    WriteListing(choice, arguments.format, problems, out);
  }
  const bool unreadable = ReportProblems(problems) > 0;
  return FinishOutput(out,
                      arguments.strict && unreadable ? EXIT_UNREADABLE : 0);
}
