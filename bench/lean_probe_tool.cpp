// The floor of a listing on Linux: the least a program that lists the
// library files and looks into each can do. Two threads each walk half of
// the include folder's items with getdents64, and for every file with a
// library extension make openat, fstat, one read of up to 64 KiB and close.
// No sorting, no version search, no output but a count: what is left of a
// listing's time once everything it adds is taken away.
//
// With --concurrent N it is the floor on a slow (network, FUSE) file
// system instead: N threads share one queue of folders, each takes a
// folder, lists it, queues its sub-folders and reads the first 8 KiB of
// each of its files, so up to N requests are in flight at any time.
//
// Usage: lean_probe_tool [--threads N | --concurrent N] DIR
//   (N: 1 or more; default: --threads 2)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "walk/LibraryExtensions.h"

namespace {

std::atomic<long> g_files{0};

// Opens, stats and reads the first `bytes` of one file, and counts it.
void ReadFile(int folder, const char* name, char* buffer, size_t bytes) {
  int fd = openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (fstat(fd, &info) == 0) {
    [[maybe_unused]] ssize_t got = read(fd, buffer, bytes);
  }
  close(fd);
  g_files.fetch_add(1, std::memory_order_relaxed);
}

// Walks `folder` (closing it at the end); at the top level only the items
// whose position modulo `share` is `part` are taken.
void Walk(int folder, char* buffer, int part, int share) {
  std::vector<char> records(1 << 15);
  long position = 0;
  for (;;) {
    ssize_t got = getdents64(folder, records.data(), records.size());
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* record =
          reinterpret_cast<const dirent64*>(records.data() + at);
      at += record->d_reclen;
      const char* name = record->d_name;
      if (name[0] == '.') continue;
      if (share > 1 && position++ % share != part) continue;
      if (record->d_type == DT_DIR) {
        int sub = openat(folder, name,
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) Walk(sub, buffer, 0, 1);
      } else if (record->d_type == DT_REG && HasLibraryExtension(name)) {
        ReadFile(folder, name, buffer, 1 << 16);
      }
    }
  }
  close(folder);
}

// The shared queue of folders of the concurrent probe.
struct FolderQueue {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<int> folders;
  int busy = 0;  // threads working on a folder

  // The next folder, or -1 once every folder is done.
  int Take() {
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait(lock, [this] { return !folders.empty() || busy == 0; });
    if (folders.empty()) return -1;
    const int folder = folders.front();
    folders.pop_front();
    ++busy;
    return folder;
  }
  void Put(int folder) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      folders.push_back(folder);
    }
    wake.notify_one();
  }
  void Done() {
    std::lock_guard<std::mutex> lock(mutex);
    if (--busy == 0 && folders.empty()) wake.notify_all();
  }
};

void ProbeConcurrently(FolderQueue& queue) {
  std::vector<char> records(1 << 15);
  std::vector<char> buffer(1 << 13);
  for (int folder; (folder = queue.Take()) >= 0; queue.Done()) {
    for (;;) {
      ssize_t got = getdents64(folder, records.data(), records.size());
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* record =
            reinterpret_cast<const dirent64*>(records.data() + at);
        at += record->d_reclen;
        const char* name = record->d_name;
        if (name[0] == '.') continue;
        if (record->d_type == DT_DIR) {
          int sub = openat(folder, name,
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
          if (sub >= 0) queue.Put(sub);
        } else if (record->d_type == DT_REG && HasLibraryExtension(name)) {
          ReadFile(folder, name, buffer.data(), 1 << 13);
        }
      }
    }
    close(folder);
  }
}

int RunConcurrent(const char* path, int threads) {
  FolderQueue queue;
  int root = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) {
    std::perror(path);
    return 1;
  }
  queue.Put(root);
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&queue] { ProbeConcurrently(queue); });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("%ld files\n", g_files.load());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 2;
  int at = 1;
  bool concurrent = false;
  if (argc == 4 && (std::strcmp(argv[1], "--threads") == 0 ||
                    std::strcmp(argv[1], "--concurrent") == 0)) {
    concurrent = argv[1][2] == 'c';
    threads = std::atoi(argv[2]);
    at = 3;
  }
  if (at + 1 != argc || threads < 1) {
    std::fprintf(stderr, "usage: %s [--threads N | --concurrent N] DIR\n",
                 argv[0]);
    return 2;
  }
  if (concurrent) return RunConcurrent(argv[at], threads);
  std::vector<std::thread> workers;
  for (int part = 0; part < threads; ++part) {
    workers.emplace_back([&, part] {
      std::vector<char> buffer(1 << 16);
      int root = open(argv[at], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (root >= 0) Walk(root, buffer.data(), part, threads);
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("%ld files\n", g_files.load());
  return 0;
}
