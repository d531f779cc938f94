// The tarnlib program's command line: listings, entries, version and the
// errors, run as a separate process on a small include tree.
#include <QProcess>
#include <QtTest>

#include "tests/support/LibraryFixture.h"

namespace {

// A status of -1 stands for a run that gave no exit code, so it can't pass for the 0 or 2 the
// tests expect.
struct Run {
  int status = -1;
  QString out;
  QString err;
};

// Starts the program and blocks until it ends, then hands back its exit code and both output
// streams. Without an `environment` the child gets the test's own.
Run Tarnlib(const QStringList& arguments,
            const QProcessEnvironment& environment =
                QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TARNLIB_EXE), arguments);
  Run run;
  // False after a minute or when the program could not start; the caller then sees status -1 and
  // empty output, and a child still running is killed as `process` goes out of scope.
  if (!process.waitForFinished(60000)) return run;
  // An exit code means something only after a normal exit, so a crash counts as -1.
  run.status =
      process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

const QString kHeader = "Entry\tFile\tVersion\tWrited\tSize\n";

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Compares the whole output, so order counts too: a.h comes before B.cpp, which a plain byte
  // order would reverse. A file directly in the category has an empty first column, and a missing
  // version leaves two tabs in a row.
  void listPrintsTheWindowsRows() {
    const Run run = Tarnlib({"--list", m_library.Path()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, kHeader +
                          "\tCrtTop.h\t\t01.05.2021\t9\n"
                          "alpha\ta.h\t1.02\t02.01.2020\t100\n"
                          "alpha\tB.cpp\t\t01.02.2020\t80\n"
                          "beta\tBeta.h\t2.5\t31.12.2019\t1000\n"
                          "beta\\deep\td.h\t\t15.07.2022\t20\n");
  }

  void listTakesCategoryAndEntry_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("api preselects its first entry")
        << QStringList({"--category", "api"}) << QStringList({"n.cpp", "n.h"});
    QTest::newRow("api all")
        << QStringList({"--category", "api", "--entry", "<all>"})
        << QStringList({"n.cpp", "n.h", "z.h"});
    // Under `<all>` an entry is named with its category, and its files include those of its
    // subfolders: d.h lies in beta\deep.
    QTest::newRow("entry of all")
        << QStringList({"--category", "<all>", "--entry", "crt\\beta"})
        << QStringList({"Beta.h", "d.h"});
    QTest::newRow("lib") << QStringList({"--category=lib"})
                         << QStringList({"t.lib"});
  }
  void listTakesCategoryAndEntry() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    const Run run = Tarnlib(QStringList{"--list"} + arguments +
                            QStringList{m_library.Path()});
    QCOMPARE(run.status, 0);
    QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Splitting took the newline off the header, so it is put back for the comparison; what stays
    // in `lines` is file rows only.
    QCOMPARE(lines.takeFirst() + "\n", kHeader);
    QStringList listed;
    // Field 1, counted from 0, is the file name: "beta\tBeta.h\t2.5" gives "Beta.h". An empty
    // entry column still counts as a field.
    for (const QString& line : lines) listed << line.section('\t', 1, 1);
    QCOMPARE(listed, files);
  }

  void entriesPrintTheSelectorsItems() {
    Run run = Tarnlib({"--entries", m_library.Path()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("<all>\nalpha\nbeta\n"));
    run = Tarnlib({"--entries", "--category", "<all>", m_library.Path()});
    QCOMPARE(
        run.out,
        QString("<all>\n<root>"
                "\napi\\Net\napi\\zeta\ncrt\\alpha\ncrt\\beta\nmfc\\Grid\n"));
  }

  // An "@" in a row stands for the fixture's folder, which the test function fills in.
  void wrongArgumentsFailWithStatus2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the error line must name
    QTest::newRow("option")
        << QStringList({"--list", "--colour", "@"}) << "colour";
    // Category names are matched by case: the tree has "crt", yet "CRT" is refused.
    QTest::newRow("category")
        << QStringList({"--list", "--category", "CRT", "@"}) << "CRT";
    QTest::newRow("entry") << QStringList({"--list", "--entry", "gamma", "@"})
                           << "gamma";
    QTest::newRow("folder") << QStringList({"--list", "/nonexistent/include"})
                            << "/nonexistent/include";
    QTest::newRow("entries folder")
        << QStringList({"--entries", "/nonexistent/include"})
        << "/nonexistent/include";
    QTest::newRow("two folders")
        << QStringList({"--list", "@", "@"}) << "arguments";
  }
  void wrongArgumentsFailWithStatus2() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // The anchors limit the replacement to arguments that are exactly "@".
    arguments.replaceInStrings(QRegularExpression("^@$"),
                               m_library.Path());  // the tree
    const Run run = Tarnlib(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // One newline means the error is a single line.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
  }

  void versionAndHelp() {
    Run run = Tarnlib({"--version"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("tarnlib (TarnLib Application) 1.0.0.1\n"));
    run = Tarnlib({"--help"});
    QCOMPARE(run.status, 0);
    for (const char* option :
         {"--list", "--entries", "--category", "--entry", "INCLUDE_DIR"}) {
      QVERIFY2(run.out.contains(option), option);
    }
  }

  void withoutDisplayTheWindowPrintsTheListing_data() {
    QTest::addColumn<QByteArray>("platform");  // empty: not set
    QTest::newRow("no display") << QByteArray();
    QTest::newRow("offscreen") << QByteArray("offscreen");
  }
  void withoutDisplayTheWindowPrintsTheListing() {
    QFETCH(QByteArray, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values inherited from the session running the tests would otherwise decide which case is
    // tested.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    const Run run = Tarnlib({m_library.Path()}, environment);
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith(kHeader));
    // The header and the five rows that listPrintsTheWindowsRows spells out.
    QCOMPARE(run.out.count('\n'), 6);
    QCOMPARE(run.err.count('\n'), 1);
  }

  void withoutFolderTheSampleLibraryIsListed() {
    const Run run = Tarnlib({"--list", "--category", "<all>"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith(kHeader));
    // More than one newline means at least one row follows the header.
    QVERIFY(run.out.count('\n') > 1);
  }

 private:
  // Qt Test runs all the test functions on one object, so they share this tree and must leave it
  // unchanged.
  LibraryFixture m_library;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLine_test.moc"
