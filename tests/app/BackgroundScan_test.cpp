// The background scan runner with scans that stop at a gate until the test
// opens it, so progress, replacement and cancellation happen in a known
// order.
#include "app/BackgroundScan.h"

#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "walk/FileListing.h"

namespace {

// A scan that reports `files` found, then waits until the test opens the
// gate or the runner cancels it.
class GatedScan {
 public:
  explicit GatedScan(uint64_t files) : m_files(files) {}

  CBackgroundScan::Job Job() {
    return [this](ListingControl& control) {
      m_thread = std::this_thread::get_id();
      control.filesFound = m_files;
      std::unique_lock<std::mutex> lock(m_mutex);
      m_entered = true;
      m_changed.notify_all();
      while (!m_open && !control.cancel)
        m_changed.wait_for(lock, std::chrono::milliseconds(5));
      m_sawCancel = control.cancel.load();
      m_ended = true;
    };
  }
  CBackgroundScan::Done Done() {
    return [this] {
      ++m_doneCalls;
      m_doneOnGuiThread = QThread::currentThread() == qApp->thread();
    };
  }

  void WaitEntered() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_entered; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
  }
  bool Ended() const { return m_ended; }
  bool SawCancel() const { return m_sawCancel; }
  int DoneCalls() const { return m_doneCalls; }
  bool DoneOnGuiThread() const { return m_doneOnGuiThread; }
  std::thread::id Thread() const { return m_thread; }

 private:
  const uint64_t m_files;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_entered = false;
  bool m_open = false;
  std::thread::id m_thread;
  std::atomic<bool> m_sawCancel{false};
  std::atomic<bool> m_ended{false};
  int m_doneCalls = 0;
  bool m_doneOnGuiThread = false;
};

// A poll interval long enough that the timer never fires during a test
// that polls by hand.
constexpr int kNoAutomaticPoll = 3600 * 1000;

}  // namespace

class BackgroundScanTest : public QObject {
  Q_OBJECT

 private slots:
  void progressTextGroupsThousands() {
    struct Case {
      uint64_t files;
      const char* text;
    } cases[] = {
        {0, "Scanning... 0 files"},
        {1, "Scanning... 1 file"},
        {999, "Scanning... 999 files"},
        {1000, "Scanning... 1,000 files"},
        {12345, "Scanning... 12,345 files"},
        {1234567, "Scanning... 1,234,567 files"},
    };
    for (const Case& c : cases) {
      QCOMPARE(CBackgroundScan::ProgressText(c.files), QString(c.text));
    }
  }

  void scansOnAWorkerAndFinishesOnTheGuiThread() {
    GatedScan scan(12345);  // outlives the runner, which joins its worker
    CBackgroundScan runner(nullptr, kNoAutomaticPoll);
    QSignalSpy progress(&runner, &CBackgroundScan::progress);
    QSignalSpy finished(&runner, &CBackgroundScan::finished);
    runner.Start(scan.Job(), scan.Done());
    QVERIFY(runner.IsRunning());
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress[0][0].toString(), QString("Scanning... 0 files"));

    scan.WaitEntered();
    QVERIFY(scan.Thread() != std::this_thread::get_id());
    runner.PollProgress();
    runner.PollProgress();  // no news, no signal
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress[1][0].toString(), QString("Scanning... 12,345 files"));
    QCOMPARE(progress[1][1].toULongLong(), 12345ull);
    QCOMPARE(finished.size(), 0);

    scan.Open();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!runner.IsRunning());
    QCOMPARE(scan.DoneCalls(), 1);
    QVERIFY(scan.DoneOnGuiThread());
    QVERIFY(!scan.SawCancel());
  }

  void timerReportsProgressWhileScanning() {
    GatedScan scan(7);  // outlives the runner, which joins its worker
    CBackgroundScan runner(nullptr, 10);
    QSignalSpy progress(&runner, &CBackgroundScan::progress);
    runner.Start(scan.Job());
    QTRY_COMPARE(progress.last()[0].toString(), QString("Scanning... 7 files"));
    scan.Open();
  }

  void newStartCancelsTheRunningScanAndDropsIt() {
    GatedScan first(5), second(9);  // outlive the runner and its workers
    CBackgroundScan runner(nullptr, kNoAutomaticPoll);
    QSignalSpy finished(&runner, &CBackgroundScan::finished);
    runner.Start(first.Job(), first.Done());
    first.WaitEntered();
    runner.Start(second.Job(), second.Done());
    QTRY_VERIFY(first.Ended());
    QVERIFY(first.SawCancel());
    // The first scan's end is delivered while the second still runs.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QVERIFY(runner.IsRunning());

    second.WaitEntered();
    QSignalSpy progress(&runner, &CBackgroundScan::progress);
    runner.PollProgress();
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress[0][1].toULongLong(), 9ull);

    second.Open();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(first.DoneCalls(), 0);
    QCOMPARE(second.DoneCalls(), 1);
  }

  void cancelledScanNeverFinishes() {
    GatedScan scan(3);  // outlives the runner, which joins its worker
    CBackgroundScan runner(nullptr, kNoAutomaticPoll);
    QSignalSpy finished(&runner, &CBackgroundScan::finished);
    QSignalSpy progress(&runner, &CBackgroundScan::progress);
    runner.Start(scan.Job(), scan.Done());
    scan.WaitEntered();
    runner.Cancel();
    QVERIFY(!runner.IsRunning());
    QTRY_VERIFY(scan.Ended());
    QVERIFY(scan.SawCancel());
    QCoreApplication::processEvents();
    runner.PollProgress();
    QCOMPARE(progress.size(), 1);  // only the start's
    QCOMPARE(finished.size(), 0);
    QCOMPARE(scan.DoneCalls(), 0);
  }

  void destroyingTheRunnerStopsItsScan() {
    GatedScan scan(1);
    {
      CBackgroundScan runner;
      runner.Start(scan.Job(), scan.Done());
      scan.WaitEntered();
    }
    QVERIFY(scan.Ended());
    QVERIFY(scan.SawCancel());
    QCoreApplication::processEvents();
    QCOMPARE(scan.DoneCalls(), 0);
  }
};

QTEST_MAIN(BackgroundScanTest)
#include "BackgroundScan_test.moc"
