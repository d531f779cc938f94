// The window module as the tarnlib program uses it: loaded with dlopen, its
// entry point found by name, the dialog started on the category and entry
// asked for, and the exit status returned once the dialog has closed.
#include <dlfcn.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include "tests/app/LibraryFixture.h"

namespace {

// What the dialog showed when it was closed.
QString g_category;
QString g_entry;

// Closes the module's dialog once it runs modally and its scan has ended
// (the busy cursor is gone), noting its choice.
void CloseDialogWhenShown() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || QApplication::overrideCursor()) {
    QTimer::singleShot(10, &CloseDialogWhenShown);
    return;
  }
  g_category = dialog->findChild<QComboBox*>("IDC_CATEGORY")->currentText();
  g_entry = dialog->findChild<QComboBox*>("IDC_ENTRY")->currentText();
  dialog->reject();
}

// Runs inside the module's QApplication constructor.
void OnApplicationStart() { QTimer::singleShot(0, &CloseDialogWhenShown); }

using RunWindow = int (*)(const char*, int, const char*);

}  // namespace

class WindowModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void runsTheDialogOnTheChoiceAndReturnsItsStatus() {
    void* module = dlopen(TARN_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(module, dlerror());
    auto run = reinterpret_cast<RunWindow>(dlsym(module, "TarnRunWindow"));
    QVERIFY(run);
    QVERIFY(dlsym(module, "TarnShowWindowProblem"));
    // The core that the module carries inside stays hidden, so it can never
    // bind to the program's own copy (ListCatalogue, by its mangled name).
    QVERIFY(!dlsym(module, "_Z13ListCatalogueRK14CatalogueQuery"));
    qAddPreRoutine(&OnApplicationStart);
    LibraryFixture library;
    QCOMPARE(run(library.NativePath().constData(), 3, "<all>"), 0);
    QCOMPARE(g_category, QString("api"));
    QCOMPARE(g_entry, QString("<all>"));
    // Without an entry the category's own preselection stands.
    QCOMPARE(run(library.NativePath().constData(), 3, nullptr), 0);
    QCOMPARE(g_entry, QString("Net"));
    // A folder that is gone ends the run as a usage error, as on the
    // command line.
    QCOMPARE(run((library.NativePath() + "/gone").constData(), 2, nullptr), 2);
  }
};

QTEST_APPLESS_MAIN(WindowModuleTest)
#include "WindowModule_test.moc"
