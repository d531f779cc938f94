// Start-up of the program: options, then the dialog in the chosen mode.
#include "app/TarnLib.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DialogTemplate.h"
#include "app/ReportList.h"
#include "app/SampleLibrary.h"
#include "app/TarnLibDlg.h"
#include "app/VersionInfo.h"

CTarnLibApp theApp;

namespace {

// Runs that print a listing must print nothing else: Qt's own notes (such
// as a missing runtime folder) are dropped there.
void DropQtNotes(QtMsgType type, const QMessageLogContext&,
                 const QString& text) {
  if (type == QtFatalMsg)
    std::fprintf(stderr, "tarnlib: %s\n", qPrintable(text));
}

int Fail(const QString& message) {
  std::fprintf(stderr, "tarnlib: %s\n", qPrintable(message));
  return EXIT_USAGE;
}

// The start-up choice of the options: category index and entry text; an
// error text for a category the selector does not offer.
QString StartChoice(const CommandLineOptions& options, int& category,
                    QString& entry) {
  category = CTarnLibDlg::kStartCategory;
  if (options.hasCategory) {
    category =
        FindInitialItem(IDC_CATEGORY, options.category.toUtf8().constData());
    if (category < 0)
      return QStringLiteral("unknown category '%1'").arg(options.category);
  }
  if (options.hasEntry) entry = options.entry;
  return QString();
}

// An error text when the dialog could not start on the entry asked for.
QString CheckEntry(const CTarnLibDlg& dialog,
                   const CommandLineOptions& options) {
  if (!options.hasEntry || dialog.m_cbEntry->currentText() == options.entry)
    return QString();
  return QStringLiteral("unknown entry '%1' in category '%2'")
      .arg(options.entry, dialog.m_cbCategory->currentText());
}

// The folder to open; the note or error for a missing one goes to `problem`.
QString IncludeFolder(const CommandLineOptions& options, QString& problem) {
  if (options.includeDir.isEmpty()) return FindSampleLibrary();
  if (!QFileInfo(options.includeDir).isDir()) {
    problem = QStringLiteral("include directory '%1' does not exist")
                  .arg(options.includeDir);
  }
  return QDir(options.includeDir).absolutePath();
}

int RunWithoutWindow(const CommandLineOptions& options, const QString& folder) {
  int category = 0;
  QString entry;
  QString problem = StartChoice(options, category, entry);
  if (!problem.isEmpty()) return Fail(problem);
  CTarnLibDlg dialog(QFile::encodeName(folder).constData(), category, entry);
  problem = CheckEntry(dialog, options);
  if (!problem.isEmpty()) return Fail(problem);
  if (options.mode == RunMode::Entries) {
    WriteEntries(*dialog.m_cbEntry, stdout);
  } else {
    WriteListing(*dialog.m_lcFiles, stdout);
  }
  return 0;
}

}  // namespace

int CTarnLibApp::Run(int argc, char** argv) {
  const bool noWindow = WantsNoWindow(argc, argv);
  const bool fallBack = !noWindow && !HasDisplay();
  if (noWindow || fallBack) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&DropQtNotes);
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarnlib"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersionNumber));
  CommandLineOptions options = ParseCommandLine(QApplication::arguments());
  if (!options.error.isEmpty()) return Fail(options.error);
  if (options.mode == RunMode::Help) {
    std::fputs(qPrintable(options.helpText), stdout);
    return 0;
  }
  if (options.mode == RunMode::Version) {
    std::printf("tarnlib (%s) %s\n", kProductName, kVersionNumber);
    return 0;
  }
  QString problem;
  const QString folder = IncludeFolder(options, problem);
  if (fallBack) {
    std::fprintf(stderr,
                 "tarnlib: no display; printing the file list instead\n");
    options.mode = RunMode::List;
  }
  if (options.mode != RunMode::Window) {
    return problem.isEmpty() ? RunWithoutWindow(options, folder)
                             : Fail(problem);
  }
  if (!problem.isEmpty())
    std::fprintf(stderr, "tarnlib: %s\n", qPrintable(problem));
  int status = 0;
  InitInstance(QFile::encodeName(folder).constData(), options, status);
  return status;
}

bool CTarnLibApp::InitInstance(const char* includeDir,
                               const CommandLineOptions& options, int& status) {
  int category = 0;
  QString entry;
  QString problem = StartChoice(options, category, entry);
  if (problem.isEmpty()) {
    CTarnLibDlg dialog(includeDir, category, entry);
    problem = CheckEntry(dialog, options);
    if (problem.isEmpty()) dialog.exec();
  }
  if (!problem.isEmpty()) status = Fail(problem);
  return false;
}
