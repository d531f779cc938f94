// Folders opened and listed ahead of the walk, on threads of their own, for
// a slow file system where each folder costs round trips: the walk asks for
// the next sub-folders of the folder it is in and later takes each one,
// already open with its items read, when it enters it (waiting only when
// it is still under way). The walk's order and its problems are unchanged:
// what a folder's opening or listing failed with is handed to the walk,
// which reports it where it would have met it.
//
// A fixed number of folders are asked for at once (each holds a
// descriptor until it is taken); when threads are refused, nothing is
// asked for and the walk opens its folders itself.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "walk/FolderEntries.h"
#include "walk/OpenFolder.h"

class FolderPrefetch {
 public:
  // Folders asked for and not yet taken, at most; as many threads.
  static constexpr size_t MOST_AHEAD = 16;

  FolderPrefetch() = default;
  ~FolderPrefetch();
  FolderPrefetch(const FolderPrefetch&) = delete;
  FolderPrefetch& operator=(const FolderPrefetch&) = delete;

  // What the walk takes for one folder.
  struct Listed {
    std::shared_ptr<OpenFolder> folder;  // null when it could not be opened
    int openError = 0;
    FolderEntries entries;
    int readError = 0;
  };

  // Asks for the sub-folder `name` of `parent`, known by `key` (its path):
  // false when no more may be asked for now, or no thread can be started.
  bool Ask(const std::shared_ptr<OpenFolder>& parent, const std::string& key,
           std::string_view name);
  // Takes what was asked for `key`, waiting for it when needed; false when
  // it was not asked for.
  bool Take(const std::string& key, Listed& listed);
  // Drops everything asked for (closing those folders) and asks for
  // nothing more: for when descriptors run short.
  void Stop();

 private:
  struct Task {
    std::shared_ptr<OpenFolder> parent;
    std::string name;
    bool done = false;
    Listed listed;
  };
  void Work();

  std::mutex m_mutex;
  std::condition_variable m_wake;  // a task queued, or closing
  std::condition_variable m_done;  // a task done
  std::unordered_map<std::string, std::shared_ptr<Task>> m_tasks;
  std::deque<std::shared_ptr<Task>> m_queue;
  std::vector<std::thread> m_threads;
  bool m_closing = false;
  bool m_stopped = false;
};
