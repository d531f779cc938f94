// Parsing the command line, and the two text outputs it can ask for.
#include "app/CommandLine.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <cstring>

#include "app/DisplayText.h"
#include "app/ReportList.h"

namespace {

// The list's columns that a listing shows: every one but the empty "=".
constexpr int kListedColumns[] = {0, 1, 2, 3, 5};

void WriteLine(const QString& text, FILE* out) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, bytes.size(), out);
  std::fputc('\n', out);
}

QString ListingLine(const CReportList& list, int row) {
  QStringList cells;
  for (int column : kListedColumns) {
    cells << (row < 0 ? ToDisplayText(list.Rows().GetColumn(column)->title)
                      : ToDisplayText(list.GetItemText(row, column)));
  }
  return cells.join(QLatin1Char('\t'));
}

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Lists the files of the Tarn Library below INCLUDE_DIR with their "
      "versions, dates and sizes."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions({
      {QStringLiteral("list"),
       QStringLiteral("Print the file list instead of opening the window.")},
      {QStringLiteral("entries"),
       QStringLiteral("Print the entry selector's items.")},
      {QStringLiteral("category"),
       QStringLiteral(
           "Category: <all>, <root>, crt, api, mfc or lib (default crt)."),
       QStringLiteral("C")},
      {QStringLiteral("entry"),
       QStringLiteral("Entry, as the entry selector shows it (default: the "
                      "preselected one)."),
       QStringLiteral("E")},
  });
  parser.addPositionalArgument(
      QStringLiteral("INCLUDE_DIR"),
      QStringLiteral(
          "The library's include directory (default: the sample library)."),
      QStringLiteral("[INCLUDE_DIR]"));
}

}  // namespace

bool WantsNoWindow(int argc, char** argv) {
  static const char* const kModes[] = {"--list", "--entries", "--help",
                                       "-h",     "-?",        "--version",
                                       "-v",     "--help-all"};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    for (const char* mode : kModes) {
      if (std::strcmp(argv[i], mode) == 0) return true;
    }
  }
  return false;
}

bool HasDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.startsWith("offscreen") || platform.startsWith("minimal")) {
    return false;  // these platforms draw nowhere a user could see
  }
  const bool desktop = platform.isEmpty() || platform.startsWith("xcb") ||
                       platform.startsWith("wayland");
  if (!desktop) return true;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

CommandLineOptions ParseCommandLine(const QStringList& arguments) {
  CommandLineOptions options;
  QCommandLineParser parser;
  AddOptions(parser);
  options.helpText = parser.helpText();
  if (!parser.parse(arguments)) {
    options.error = parser.errorText();
    return options;
  }
  const QStringList folders = parser.positionalArguments();
  if (folders.size() > 1) options.error = QStringLiteral("too many arguments");
  if (parser.isSet(QStringLiteral("list")) &&
      parser.isSet(QStringLiteral("entries"))) {
    options.error = QStringLiteral("--list and --entries cannot be combined");
  }
  if (!folders.isEmpty()) options.includeDir = folders.first();
  options.hasCategory = parser.isSet(QStringLiteral("category"));
  options.category = parser.value(QStringLiteral("category"));
  options.hasEntry = parser.isSet(QStringLiteral("entry"));
  options.entry = parser.value(QStringLiteral("entry"));
  if (parser.isSet(QStringLiteral("help")) ||
      parser.isSet(QStringLiteral("help-all")))
    options.mode = RunMode::Help;
  else if (parser.isSet(QStringLiteral("version")))
    options.mode = RunMode::Version;
  else if (parser.isSet(QStringLiteral("list")))
    options.mode = RunMode::List;
  else if (parser.isSet(QStringLiteral("entries")))
    options.mode = RunMode::Entries;
  return options;
}

void WriteListing(const CReportList& list, FILE* out) {
  WriteLine(ListingLine(list, -1), out);
  for (int row = 0; row < list.GetItemCount(); ++row) {
    WriteLine(ListingLine(list, row), out);
  }
  std::fflush(out);
}

void WriteEntries(const QComboBox& combo, FILE* out) {
  for (int i = 0; i < combo.count(); ++i) WriteLine(combo.itemText(i), out);
  std::fflush(out);
}
