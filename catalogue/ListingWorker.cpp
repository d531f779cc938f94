// One listing job at a time on a std::thread; deliveries go through the
// window's post function.
#include "catalogue/ListingWorker.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

// One started job: its control block, its thread and its result.
struct ListingWorker::Run {
  ListingControl control;
  Job job;
  std::function<void()> delivery;
  std::atomic<bool> ended{false};
  std::thread thread;

  void MarkEnded() {
    ended = true;
    ended.notify_all();
  }
  void WaitEnded() const { ended.wait(false); }
};

ListingWorker::ListingWorker(Post post)
    : m_post(std::move(post)), m_alive(std::make_shared<ListingWorker*>(this)) {}

ListingWorker::~ListingWorker() {
  Cancel();
  m_alive.reset();
  for (const std::shared_ptr<Run>& run : m_threads) {
    run->control.cancel = true;
    if (run->thread.joinable()) run->thread.join();
  }
}

void ListingWorker::Start(Job job) {
  Cancel();
  auto run = std::make_shared<Run>();
  run->job = std::move(job);
  m_current = run;
  // The job this one replaces may still be returning from its cancel: wait
  // for it, so that two walks never run at once.
  std::shared_ptr<Run> previous = std::exchange(m_last, run).lock();
  std::weak_ptr<ListingWorker*> alive = m_alive;
  auto work = [run, previous, alive, post = m_post]() mutable {
    if (previous) previous->WaitEnded();
    previous.reset();
    if (!run->control.cancel) run->delivery = run->job(run->control);
    run->MarkEnded();
    // The last thing the thread does: the delivery joins it at once.
    post([run, alive] {
      if (const std::shared_ptr<ListingWorker*> worker = alive.lock())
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

void ListingWorker::Cancel() {
  if (!m_current) return;
  m_current->control.cancel = true;
  m_current.reset();
}

uint64_t ListingWorker::FilesFound() const {
  return m_current ? m_current->control.filesFound.load() : 0;
}

void ListingWorker::Deliver(const std::shared_ptr<Run>& run) {
  const bool current = run == m_current;
  if (current) m_current.reset();
  JoinEnded();
  if (!current || run->control.cancel || !run->delivery) return;
  std::function<void()> delivery = std::move(run->delivery);
  delivery();
}

void ListingWorker::JoinEnded() {
  auto ended = [](const std::shared_ptr<Run>& run) {
    if (!run->ended) return false;
    if (run->thread.joinable()) run->thread.join();
    return true;
  };
  m_threads.erase(std::remove_if(m_threads.begin(), m_threads.end(), ended),
                  m_threads.end());
}
