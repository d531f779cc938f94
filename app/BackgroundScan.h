// Runs one scan at a time on a worker thread so that the window keeps
// answering while a large tree is read. A new start cancels the scan that is
// still running; a cancelled scan never reports that it finished, so its
// results are dropped. Progress is read a few times a second from the
// scan's file counter, never reported per file.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ListingControl;

class CBackgroundScan : public QObject {
  Q_OBJECT

 public:
  // The work of one scan: it counts accepted files in `filesFound` and stops
  // early once `cancel` is set. It keeps its results itself.
  using Job = std::function<void(ListingControl& control)>;
  // Runs on the GUI thread after a scan that was neither cancelled nor
  // replaced has ended.
  using Done = std::function<void()>;

  // Progress is polled every `pollMs` milliseconds while a scan runs.
  explicit CBackgroundScan(QObject* parent = nullptr, int pollMs = 250);
  // Cancels the running scan and waits for every worker thread to end.
  ~CBackgroundScan() override;

  // Cancels any running scan, then starts `job` on a new worker thread.
  // Emits started, then progress with 0 files.
  void Start(Job job, Done done = Done());
  // Cancels the running scan; neither its Done nor finished follows. Does
  // nothing when no scan runs.
  void Cancel();
  // True from Start until the scan's finished, or until Cancel.
  bool IsRunning() const { return m_current != nullptr; }

  // "Scanning... 12,345 files": the progress text for `files`.
  static QString ProgressText(uint64_t files);

 public slots:
  // Emits progress for the running scan when its count has changed since
  // the last report; the poll timer calls it.
  void PollProgress();

 signals:
  void started();
  // The running scan's files so far and their progress text.
  void progress(const QString& text, quint64 files);
  // The scan ended and was not cancelled; sent after its Done has run.
  void finished();

 private:
  struct Run;
  void OnRunEnded(uint64_t id);
  void ReapEnded();

  QTimer m_poll;
  std::shared_ptr<Run> m_current;               // null when no scan runs
  std::vector<std::shared_ptr<Run>> m_workers;  // every thread not yet joined
  uint64_t m_reported = 0;                      // files in the last progress
  uint64_t m_lastId = 0;
};
