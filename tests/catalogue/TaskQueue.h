// The UI thread's queue as a face keeps it, for the tests of the worker and
// the dialog model: the worker posts, the test runs what was posted.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "catalogue/ListingWorker.h"

class TaskQueue {
 public:
  ListingWorker::Post Post() {
    return [this](std::function<void()> task) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_tasks.push_back(std::move(task));
      m_posted.notify_one();
    };
  }
  // Runs posted tasks until `done` holds; false after 20 seconds without.
  template <typename Done>
  bool RunUntil(Done done) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (!RunOne(end)) return false;
    }
    return true;
  }
  // Waits for `count` tasks to be posted and runs them; false after 20
  // seconds without. A test sees that way a delivery really arrive.
  bool RunTasks(int count) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < count; ++i) {
      if (!RunOne(end)) return false;
    }
    return true;
  }

 private:
  bool RunOne(std::chrono::steady_clock::time_point end) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_posted.wait_until(lock, end, [this] { return !m_tasks.empty(); }))
      return false;
    std::function<void()> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    lock.unlock();
    task();
    return true;
  }

  std::mutex m_mutex;
  std::condition_variable m_posted;
  std::deque<std::function<void()>> m_tasks;
};
