// Takes the Qt window's screenshot for the README and for a look by eye:
// the window on the include folder given, two rows unchecked and the
// Version column sorted with its arrow. Usage: INCLUDE_FOLDER OUT.png; run
// it on the offscreen platform with the tests' screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>

#include "app/TarnLibDlg.h"

namespace {

// Handles events for `milliseconds`, or until the scan ends when `scan`.
void Pump(const CTarnLibDlg& dialog, int milliseconds, bool scan) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds ||
         (scan && dialog.IsScanning() && clock.elapsed() < 60000)) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qt_screenshots INCLUDE_FOLDER OUT.png\n");
    return 2;
  }
  QApplication application(argc, argv);
  CTarnLibDlg dialog(argv[1]);
  dialog.show();
  Pump(dialog, 300, true);
  dialog.Model().DoubleClick(1);
  dialog.Model().DoubleClick(3);
  dialog.Model().ClickColumn(COLUMN_VERSION);
  Pump(dialog, 300, false);
  return dialog.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
