// The threads and the hand-over of FolderPrefetch.
#include "walk/FolderPrefetch.h"

#include <cerrno>
#include <new>
#include <system_error>

// Runs OpenChild and ReadEntries for sub-folders on worker threads. Ask files a task in m_tasks,
// where Take finds it by key, and in m_queue, from which Work picks it; Work fills it in and sets
// `done`, which Take waits for. One mutex guards both containers and the flags. The destructor
// raises m_closing under that mutex, wakes the workers and joins them, which finish what is still
// queued first.
FolderPrefetch::~FolderPrefetch() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closing = true;
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

bool FolderPrefetch::Ask(const std::shared_ptr<OpenFolder>& parent,
                         const std::string& key, std::string_view name) {
  auto task = std::make_shared<Task>();
  task->parent = parent;
  task->name = name;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped || m_tasks.size() >= MOST_AHEAD) return false;
    // A thread is added only while there are no more threads than untaken tasks: with 2 tasks and
    // 2 threads a third starts, with 3 threads none does.
    if (m_threads.size() < MOST_AHEAD &&
        m_threads.size() < m_tasks.size() + 1) {
      try {
        m_threads.emplace_back(&FolderPrefetch::Work, this);
      } catch (const std::system_error&) {
        if (m_threads.empty()) {
          m_stopped = true;  // no thread at all: the walk opens its own
          return false;
        }
      }
    }
    m_tasks.emplace(key, task);
    m_queue.push_back(std::move(task));
  }
  m_wake.notify_one();
  return true;
}

bool FolderPrefetch::Take(const std::string& key, Listed& listed) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto found = m_tasks.find(key);
  if (found == m_tasks.end()) return false;
  std::shared_ptr<Task> task = found->second;
  m_tasks.erase(found);
  // The local pointer keeps the erased task alive; waiting releases the mutex, which Work needs to
  // set `done`.
  m_done.wait(lock, [&] { return task->done; });
  listed = std::move(task->listed);
  return true;
}

void FolderPrefetch::Stop() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_stopped = true;
  m_queue.clear();
  // Those under way close their folders once done, as nobody holds them.
  m_tasks.clear();
}

void FolderPrefetch::Work() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_closing || !m_queue.empty(); });
    if (m_queue.empty()) return;  // closing
    std::shared_ptr<Task> task = std::move(m_queue.front());
    m_queue.pop_front();
    lock.unlock();
    Listed listed;
    try {
      listed.openError = task->parent->OpenChild(task->name, listed.folder);
      if (listed.openError == 0) {
        listed.readError = listed.folder->ReadEntries(listed.entries);
      }
    } catch (const std::bad_alloc&) {
      listed.folder.reset();
      listed.openError = ENOMEM;
    }
    // Dropped before locking, since the last reference closes the parent's descriptor.
    task->parent.reset();
    lock.lock();
    task->listed = std::move(listed);
    task->done = true;
    m_done.notify_all();
  }
}
