// The note an empty file list shows, for each fault of the include folder.
#include "app/EmptyNote.h"

#include <QtTest>
#include <cerrno>

class EmptyNoteTest : public QObject {
  Q_OBJECT

 private slots:
  void namesTheFolderAndItsFault_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("note");
    QTest::newRow("fine") << int(FolderFault::NONE) << 0
                          << "No files in this category";
    QTest::newRow("missing")
        << int(FolderFault::MISSING) << ENOENT << "/lib/inc: does not exist";
    QTest::newRow("file") << int(FolderFault::NOT_FOLDER) << ENOTDIR
                          << "/lib/inc: is not a folder";
    QTest::newRow("no access") << int(FolderFault::UNREADABLE) << EACCES
                               << "/lib/inc: permission denied";
    QTest::newRow("other read error") << int(FolderFault::UNREADABLE) << EIO
                                      << "/lib/inc: Input/output error";
  }
  void namesTheFolderAndItsFault() {
    QFETCH(int, fault);
    QFETCH(int, error);
    QFETCH(QString, note);
    const FolderCheck check{FolderFault(fault), error, "unused"};
    QCOMPARE(EmptyListNote(check, "/lib/inc"), note);
  }

  // Folder names that are not UTF-8 read as code page 1251, as everywhere
  // in the window.
  void showsTheFolderAsTheWindowShowsText() {
    const FolderCheck check{FolderFault::MISSING, ENOENT, "unused"};
    QCOMPARE(EmptyListNote(check, "/\xcf\xf0\xe8"),
             QString::fromUtf8("/При: does not exist"));
  }
};

QTEST_APPLESS_MAIN(EmptyNoteTest)
#include "EmptyNote_test.moc"
