// A pass-through file system over a local folder whose every operation
// (lookup, getattr, opendir, readdir, open, read, release) waits a set delay
// before it is served, as a file server's round trip would. The loop is
// multithreaded, so many operations wait at once, and nothing is cached by
// the kernel (no entry, attribute or page cache), so each run is cold.
//
// Usage: latency_fs SOURCE MOUNTPOINT DELAY_MICROSECONDS [FUSE OPTIONS...]
//   e.g. latency_fs /tmp/tree /tmp/mnt 1000 -f
#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string g_source;
std::chrono::microseconds g_delay{0};

// Operations served, by kind, printed at unmount: what a run cost the
// file system, to compare tools by round trips rather than by seconds.
enum Kind {
  kGetAttr,
  kOpenDir,
  kReadDir,
  kReleaseDir,
  kOpen,
  kRead,
  kRelease,
  kReadLink,
  kKinds
};
const char* const kKindNames[kKinds] = {"getattr",    "opendir", "readdir",
                                        "releasedir", "open",    "read",
                                        "release",    "readlink"};
std::atomic<long> g_served[kKinds];
// Operations waiting at once, now and at the most, and their sum over
// every operation's start (the mean in flight is that over the count).
std::atomic<int> g_waiting{0};
std::atomic<int> g_mostWaiting{0};
std::atomic<long> g_waitingSum{0};

void Wait(Kind kind) {
  g_served[kind].fetch_add(1, std::memory_order_relaxed);
  const int waiting = g_waiting.fetch_add(1, std::memory_order_relaxed) + 1;
  g_waitingSum.fetch_add(waiting, std::memory_order_relaxed);
  int most = g_mostWaiting.load(std::memory_order_relaxed);
  while (waiting > most && !g_mostWaiting.compare_exchange_weak(
                               most, waiting, std::memory_order_relaxed)) {
  }
  if (g_delay.count() > 0) std::this_thread::sleep_for(g_delay);
  g_waiting.fetch_sub(1, std::memory_order_relaxed);
}

void PrintServed(void*) {
  if (!std::getenv("LATENCY_FS_COUNTS")) return;
  long total = 0;
  for (int kind = 0; kind < kKinds; ++kind) {
    std::fprintf(stderr, "%s %ld\n", kKindNames[kind], g_served[kind].load());
    total += g_served[kind].load();
  }
  std::fprintf(stderr, "total %ld\nin flight: mean %.1f, most %d\n", total,
               total ? static_cast<double>(g_waitingSum.load()) / total : 0.0,
               g_mostWaiting.load());
}

std::string Real(const char* path) { return g_source + path; }

void* Init(fuse_conn_info* connection, fuse_config* config) {
  // Releases and other background requests may wait in numbers too.
  connection->max_background = 1024;
  connection->congestion_threshold = 1024;
  config->entry_timeout = 0;
  config->attr_timeout = 0;
  config->negative_timeout = 0;
  config->direct_io = 1;  // no page cache: every read reaches us
  config->kernel_cache = 0;
  config->use_ino = 1;
  return nullptr;
}

int GetAttr(const char* path, struct stat* info, fuse_file_info* file) {
  Wait(kGetAttr);
  int result = file ? fstat(static_cast<int>(file->fh), info)
                    : lstat(Real(path).c_str(), info);
  return result == 0 ? 0 : -errno;
}

int OpenDir(const char* path, fuse_file_info* file) {
  Wait(kOpenDir);
  DIR* folder = opendir(Real(path).c_str());
  if (!folder) return -errno;
  file->fh = reinterpret_cast<uint64_t>(folder);
  return 0;
}

int ReadDir(const char*, void* buffer, fuse_fill_dir_t fill, off_t,
            fuse_file_info* file, fuse_readdir_flags) {
  Wait(kReadDir);
  DIR* folder = reinterpret_cast<DIR*>(file->fh);
  rewinddir(folder);
  while (dirent* item = readdir(folder)) {
    struct stat info {};
    info.st_ino = item->d_ino;
    info.st_mode = static_cast<mode_t>(DTTOIF(item->d_type));
    if (fill(buffer, item->d_name, &info, 0, fuse_fill_dir_flags{}) != 0) {
      break;
    }
  }
  return 0;
}

int ReleaseDir(const char*, fuse_file_info* file) {
  Wait(kReleaseDir);
  closedir(reinterpret_cast<DIR*>(file->fh));
  return 0;
}

int Open(const char* path, fuse_file_info* file) {
  Wait(kOpen);
  int fd = open(Real(path).c_str(), file->flags & ~O_NOFOLLOW);
  if (fd < 0) return -errno;
  file->fh = static_cast<uint64_t>(fd);
  file->direct_io = 1;
  file->keep_cache = 0;
  return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset,
         fuse_file_info* file) {
  Wait(kRead);
  ssize_t got = pread(static_cast<int>(file->fh), buffer, size, offset);
  return got < 0 ? -errno : static_cast<int>(got);
}

int Release(const char*, fuse_file_info* file) {
  Wait(kRelease);
  close(static_cast<int>(file->fh));
  return 0;
}

int ReadLink(const char* path, char* buffer, size_t size) {
  Wait(kReadLink);
  ssize_t got = readlink(Real(path).c_str(), buffer, size - 1);
  if (got < 0) return -errno;
  buffer[got] = '\0';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: %s SOURCE MOUNTPOINT DELAY_MICROSECONDS "
                 "[FUSE OPTIONS...]\n",
                 argv[0]);
    return 2;
  }
  char* real = realpath(argv[1], nullptr);
  if (!real) {
    std::perror(argv[1]);
    return 2;
  }
  g_source = real;
  std::free(real);
  g_delay = std::chrono::microseconds(std::atol(argv[3]));

  fuse_operations operations{};
  operations.init = Init;
  operations.getattr = GetAttr;
  operations.opendir = OpenDir;
  operations.readdir = ReadDir;
  operations.releasedir = ReleaseDir;
  operations.open = Open;
  operations.read = Read;
  operations.release = Release;
  operations.readlink = ReadLink;
  operations.destroy = PrintServed;

  // Many requests wait at once: the multithreaded loop with room for them.
  std::vector<char*> arguments = {argv[0], argv[2]};
  for (int i = 4; i < argc; ++i) arguments.push_back(argv[i]);
  static char threads[] = "-omax_threads=512,max_idle_threads=512";
  static char readOnly[] = "-oro,default_permissions";
  arguments.push_back(threads);
  arguments.push_back(readOnly);
  return fuse_main(static_cast<int>(arguments.size()), arguments.data(),
                   &operations, nullptr);
}
