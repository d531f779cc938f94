// One listing job at a time on a std::thread; deliveries go through the
// window's post function.
#include "catalogue/ScanWorker.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

// One started job: its control block, its thread and its result.
struct ScanWorker::Run {
  ListingControl control;
  Job job;
  std::function<void()> delivery;
  std::atomic<bool> ended{false};
  std::thread thread;
};

ScanWorker::ScanWorker(Post post)
    : m_post(std::move(post)), m_alive(std::make_shared<ScanWorker*>(this)) {}

ScanWorker::~ScanWorker() {
  Cancel();
  m_alive.reset();
  for (const std::shared_ptr<Run>& run : m_threads) {
    run->control.cancel = true;
    if (run->thread.joinable()) run->thread.join();
  }
}

void ScanWorker::Start(Job job) {
  Cancel();
  auto run = std::make_shared<Run>();
  run->job = std::move(job);
  m_current = run;
  std::weak_ptr<ScanWorker*> alive = m_alive;
  auto work = [run, alive, post = m_post] {
    run->delivery = run->job(run->control);
    run->ended = true;
    // The last thing the thread does: the delivery joins it at once.
    post([run, alive] {
      if (const std::shared_ptr<ScanWorker*> worker = alive.lock())
        (*worker)->Deliver(run);
    });
  };
  try {
    run->thread = std::thread(work);
    m_threads.push_back(run);
  } catch (const std::system_error&) {
    work();  // no thread to be had: the same job, here
  }
}

void ScanWorker::Cancel() {
  if (!m_current) return;
  m_current->control.cancel = true;
  m_current.reset();
}

uint64_t ScanWorker::FilesFound() const {
  return m_current ? m_current->control.filesFound.load() : 0;
}

void ScanWorker::Deliver(const std::shared_ptr<Run>& run) {
  const bool current = run == m_current;
  if (current) m_current.reset();
  JoinEnded();
  if (!current || run->control.cancel || !run->delivery) return;
  std::function<void()> delivery = std::move(run->delivery);
  delivery();
}

void ScanWorker::JoinEnded() {
  auto ended = [](const std::shared_ptr<Run>& run) {
    if (!run->ended) return false;
    if (run->thread.joinable()) run->thread.join();
    return true;
  };
  m_threads.erase(std::remove_if(m_threads.begin(), m_threads.end(), ended),
                  m_threads.end());
}
