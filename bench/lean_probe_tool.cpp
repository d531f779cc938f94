// The floor of a listing on Linux: the least a program that lists the
// library files and looks into each can do. Two threads each walk half of
// the include folder's items with getdents64, and for every file with a
// library extension make openat, fstat, one read of up to 64 KiB and close.
// No sorting, no version search, no output but a count: what is left of a
// listing's time once everything it adds is taken away.
//
// Usage: lean_probe_tool [--threads N] DIR   (N: 1 or more, default 2)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "walk/LibraryExtensions.h"

namespace {

std::atomic<long> g_files{0};

void ReadFile(int folder, const char* name, char* buffer) {
  int fd = openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (fstat(fd, &info) == 0) {
    [[maybe_unused]] ssize_t got = read(fd, buffer, 1 << 16);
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
        ReadFile(folder, name, buffer);
      }
    }
  }
  close(folder);
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 2;
  int at = 1;
  if (argc == 4 && std::strcmp(argv[1], "--threads") == 0) {
    threads = std::atoi(argv[2]);
    at = 3;
  }
  if (at + 1 != argc || threads < 1) {
    std::fprintf(stderr, "usage: %s [--threads N] DIR\n", argv[0]);
    return 2;
  }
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
