// The Writed and Size cells, and the program-folder cut of the start-up.
#include "catalogue/FileRowText.h"

#include <QtTest>
#include <cstdlib>
#include <ctime>

#include "catalogue/ModuleFolder.h"
#include "platform/FolderEnum.h"

namespace {

uint64_t FileTimeOfUtc(int year, int month, int day, int hour, int minute) {
  const QDateTime moment(QDate(year, month, day), QTime(hour, minute),
                         QTimeZone::utc());
  return FileTimeFromUnixTime(moment.toSecsSinceEpoch(), 0);
}

// Runs the test body with TZ set to `zone`, restoring the old value after.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone)
      : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneScope() {
    if (m_had)
      qputenv("TZ", m_old);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray m_old;
  bool m_had;
};

}  // namespace

class FileRowTextTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeIsTheWhole64BitNumber_data() {
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << "0";
    QTest::newRow("2 GiB") << quint64(2147483648u) << "2147483648";
    QTest::newRow("3e9") << quint64(3000000000u) << "3000000000";
    QTest::newRow("4 GiB") << quint64(4294967296u) << "4294967296";
    QTest::newRow("max") << quint64(UINT64_MAX) << "18446744073709551615";
  }
  void sizeIsTheWhole64BitNumber() {
    QFETCH(quint64, size);
    QTEST(QString::fromStdString(FormatFileSize(size)), "text");
  }

  void writeDateIsTheLocalDateOfThatMoment_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<quint64>("fileTime");
    QTest::addColumn<QString>("date");
    // 23:30 UTC on 31 March is already 1 April one hour or more east of UTC.
    QTest::newRow("east") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
                          << quint64(FileTimeOfUtc(2021, 3, 31, 23, 30))
                          << "01.04.2021";
    QTest::newRow("west") << QByteArray("EST5")
                          << quint64(FileTimeOfUtc(2021, 4, 1, 2, 0))
                          << "31.03.2021";
    // Summer time of the file's own date, not of today's: 22:30 UTC on
    // 1 July is 00:30 the next day in Central European summer time.
    QTest::newRow("summer")
        << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
        << quint64(FileTimeOfUtc(2020, 7, 1, 22, 30)) << "02.07.2020";
    QTest::newRow("before 1970")
        << QByteArray("UTC0") << quint64(FileTimeOfUtc(1960, 5, 6, 12, 0))
        << "06.05.1960";
    QTest::newRow("after 2038")
        << QByteArray("UTC0") << quint64(FileTimeOfUtc(2100, 12, 31, 0, 0))
        << "31.12.2100";
  }
  void writeDateIsTheLocalDateOfThatMoment() {
    QFETCH(QByteArray, zone);
    QFETCH(quint64, fileTime);
    ZoneScope scope(zone.constData());
    QTEST(QString::fromStdString(FormatWriteDate(fileTime)), "date");
  }

  void moduleFolderCutsAtTheLastSeparator_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("folder")
        << QByteArray("\\usr\\bin\\tarnlib") << QByteArray("\\usr\\bin");
    QTest::newRow("drive root")
        << QByteArray("C:\\TarnLib.exe") << QByteArray("C:");
    QTest::newRow("no separator") << QByteArray("tarnlib") << QByteArray("");
    QTest::newRow("only separator")
        << QByteArray("\\tarnlib") << QByteArray("");
  }
  void moduleFolderCutsAtTheLastSeparator() {
    QFETCH(QByteArray, path);
    char folder[MODULE_PATH_SIZE];
    CutToModuleFolder(path.constData(), folder);
    QTEST(QByteArray(folder), "folder");
  }

  void moduleFolderKeepsWithinItsBuffer() {
    // The separator past the buffer's 259 characters cannot be reached.
    const QByteArray path = "\\dir\\" + QByteArray(300, 'x') + "\\tarnlib";
    char folder[MODULE_PATH_SIZE + 8];
    std::memset(folder, '#', sizeof folder);
    CutToModuleFolder(path.constData(), folder);
    QCOMPARE(QByteArray(folder), QByteArray("\\dir"));
    QCOMPARE(folder[MODULE_PATH_SIZE], '#');
  }
};

QTEST_APPLESS_MAIN(FileRowTextTest)
#include "FileRowText_test.moc"
