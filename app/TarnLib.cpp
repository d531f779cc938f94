// Start-up of the window: the toolkit, then the dialog.
#include "app/TarnLib.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "TarnVersion.h"
#include "app/TarnLibDlg.h"
#include "catalogue/DialogTexts.h"

CTarnLibApp theApp;

namespace {

// The toolkit wants argc and argv for its whole life; the program's own
// arguments were read by the command line already.
std::unique_ptr<QApplication> StartToolkit() {
  static int argc = 1;
  static char name[] = "tarnlib";
  static char* argv[] = {name, nullptr};
  auto application = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarnlib"));
  QApplication::setApplicationVersion(QStringLiteral(TARN_VERSION));
  return application;
}

}  // namespace

int CTarnLibApp::Run(const char* includeDir, int category, const char* entry) {
  const auto application = StartToolkit();
  int status = 0;
  InitInstance(includeDir, category, entry, status);
  return status;
}

int CTarnLibApp::ShowProblem(const char* message) {
  const auto application = StartToolkit();
  QMessageBox::critical(nullptr, QString::fromUtf8(MESSAGE_CAPTION),
                        QString::fromUtf8(message));
  return 0;
}

bool CTarnLibApp::InitInstance(const char* includeDir, int category,
                               const char* entry, int& status) {
  CTarnLibDlg dialog(includeDir, category, entry);
  dialog.exec();
  status = dialog.ExitStatus();
  return false;
}
