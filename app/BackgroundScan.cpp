// One scan at a time on a worker thread, with polled progress.
#include "app/BackgroundScan.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "walk/FileListing.h"

// One started scan: its control block, its thread and what follows it.
struct CBackgroundScan::Run {
  uint64_t id = 0;
  ListingControl control;
  Job job;
  Done done;
  std::atomic<bool> ended{false};
  std::thread thread;
};

CBackgroundScan::CBackgroundScan(QObject* parent, int pollMs)
    : QObject(parent) {
  m_poll.setInterval(pollMs);
  connect(&m_poll, &QTimer::timeout, this, &CBackgroundScan::PollProgress);
}

CBackgroundScan::~CBackgroundScan() {
  Cancel();
  for (const std::shared_ptr<Run>& run : m_workers) {
    run->control.cancel = true;
    if (run->thread.joinable()) run->thread.join();
  }
}

void CBackgroundScan::Start(Job job, Done done) {
  Cancel();
  auto run = std::make_shared<Run>();
  run->job = std::move(job);
  run->done = std::move(done);
  run->id = ++m_lastId;
  Run* raw = run.get();
  run->thread = std::thread([this, raw, id = run->id] {
    raw->job(raw->control);
    raw->ended = true;
    // Queued to this object's thread; the destructor joins this thread
    // before the object goes, and a call still pending goes with it.
    QMetaObject::invokeMethod(
        this, [this, id] { OnRunEnded(id); }, Qt::QueuedConnection);
  });
  m_current = run;
  m_workers.push_back(std::move(run));
  m_reported = 0;
  m_poll.start();
  emit started();
  emit progress(ProgressText(0), 0);
}

void CBackgroundScan::Cancel() {
  if (!m_current) return;
  m_current->control.cancel = true;
  m_current.reset();
  m_poll.stop();
}

QString CBackgroundScan::ProgressText(uint64_t files) {
  QString digits = QString::number(files);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
    digits.insert(at, QLatin1Char(','));
  return QStringLiteral("Scanning... %1 %2")
      .arg(digits,
           files == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

void CBackgroundScan::PollProgress() {
  if (!m_current) return;
  const uint64_t files = m_current->control.filesFound;
  if (files == m_reported) return;
  m_reported = files;
  emit progress(ProgressText(files), files);
}

void CBackgroundScan::OnRunEnded(uint64_t id) {
  std::shared_ptr<Run> run;
  if (m_current && m_current->id == id) {
    run = std::move(m_current);
    m_poll.stop();
  }
  ReapEnded();
  if (!run || run->control.cancel) return;
  if (run->done) run->done();
  emit finished();
}

void CBackgroundScan::ReapEnded() {
  auto ended = [](const std::shared_ptr<Run>& run) {
    if (!run->ended) return false;
    run->thread.join();
    return true;
  };
  m_workers.erase(std::remove_if(m_workers.begin(), m_workers.end(), ended),
                  m_workers.end());
}
