// The io_uring batch reader, or its stand-in when the build has no liburing.
#include "walk/UringReader.h"
#include "walk/VersionReadQueue.h"

#ifdef TARN_HAVE_URING

#include <fcntl.h>
#include <liburing.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>

#include "platform/FolderEnum.h"
#include "walk/OpenedFileStat_posix.h"

#if defined(__SANITIZE_THREAD__)
#define TARN_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARN_UNDER_TSAN 1
#endif
#endif
#ifndef TARN_UNDER_TSAN
#define TARN_UNDER_TSAN 0
#endif
#if TARN_UNDER_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Submission entries per file: open, the first read, a one-byte read that
// tells whether the file ends there, close.
constexpr unsigned kStepsPerFile = 4;

enum Step : uint64_t { kOpen, kRead, kEndProbe, kClose };

// O_NONBLOCK: opening a FIFO or a device must not wait; what was opened is
// then looked at before anything is read from it.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Reads at the file's own position (offset -1), so the probe follows the
// first read wherever a short read left it.
constexpr uint64_t kAtPosition = static_cast<uint64_t>(-1);

// ThreadSanitizer follows descriptors and memory maps through the system
// calls it sees, and liburing makes its own. A descriptor that the kernel
// opened or closed for the ring looks to it like a race with whoever has
// that number before or after, so its builds open and close the files with
// plain calls, the reads still going through the ring; and a ring's memory
// mapped where a finished thread's ring was is handed over explicitly.
constexpr bool kOpensInTheRing = !TARN_UNDER_TSAN;

void HandOverRingMemory([[maybe_unused]] io_uring& ring,
                        [[maybe_unused]] bool taking) {
#if TARN_UNDER_TSAN
  for (void* map : {static_cast<void*>(ring.sq.ring_ptr),
                    static_cast<void*>(ring.cq.ring_ptr),
                    static_cast<void*>(ring.sq.sqes)}) {
    if (taking) {
      __tsan_acquire(map);
    } else {
      __tsan_release(map);
    }
  }
#endif
}

std::atomic<size_t> g_readLimit{0};

// The bytes the first read asks for.
unsigned FirstReadLength() {
  const size_t limit = g_readLimit.load(std::memory_order_relaxed);
  return static_cast<unsigned>(
      limit == 0 ? VERSION_FIRST_READ : std::min(limit, VERSION_FIRST_READ));
}

void TakeStat(const struct stat& info, ListedFile& row) {
  row.statKnown = true;
  row.size = static_cast<uint64_t>(info.st_size);
  row.lastWriteTime =
      FileTimeFromUnixTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

}  // namespace

void LimitUringReadsForTests(size_t bytes) {
  g_readLimit.store(bytes, std::memory_order_relaxed);
}

struct UringReader::Ring {
  io_uring ring;
  bool ready = false;
  std::unique_ptr<char[]> buffers;
  char probe[BATCH_FILES_MOST];
  int fd[BATCH_FILES_MOST];
  bool regular[BATCH_FILES_MOST];
  int result[BATCH_FILES_MOST][kStepsPerFile];

  ~Ring() {
    if (!ready) return;
    HandOverRingMemory(ring, false);
    io_uring_queue_exit(&ring);
  }
};

UringReader::UringReader() = default;
UringReader::~UringReader() = default;

void UringReader::Stop() { m_ring.reset(); }

bool UringReader::Start() {
  auto ring = std::make_unique<Ring>();
  io_uring_params params{};
  if (io_uring_queue_init_params(BATCH_FILES_MOST * kStepsPerFile, &ring->ring,
                                 &params) < 0) {
    return false;
  }
  ring->ready = true;
  HandOverRingMemory(ring->ring, true);
  io_uring_probe* probe = io_uring_get_probe_ring(&ring->ring);
  bool supported = probe && (params.features & IORING_FEAT_RW_CUR_POS) &&
                   io_uring_opcode_supported(probe, IORING_OP_OPENAT) &&
                   io_uring_opcode_supported(probe, IORING_OP_READ) &&
                   io_uring_opcode_supported(probe, IORING_OP_CLOSE);
  if (probe) io_uring_free_probe(probe);
  if (!supported) return false;
  ring->buffers.reset(new char[VERSION_FIRST_READ * BATCH_FILES_MOST]);
  m_ring = std::move(ring);
  return true;
}

namespace {

void Prepare(io_uring_sqe* sqe, unsigned slot, Step step, unsigned flags) {
  sqe->flags |= flags;
  io_uring_sqe_set_data64(sqe, slot * kStepsPerFile + step);
}

// Queues the reads of the open regular file `fd` in `slot`: the first
// piece, a one-byte probe past it, and its close (even when a read failed)
// where the ring closes; returns the entries queued.
unsigned QueueReads(io_uring* ring, int fd, unsigned slot, char* buffer,
                    char* probe) {
  io_uring_sqe* sqe = io_uring_get_sqe(ring);
  io_uring_prep_read(sqe, fd, buffer, FirstReadLength(), kAtPosition);
  Prepare(sqe, slot, kRead, IOSQE_IO_HARDLINK);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_read(sqe, fd, probe, 1, kAtPosition);
  if (!kOpensInTheRing) {
    Prepare(sqe, slot, kEndProbe, 0);
    return 2;
  }
  Prepare(sqe, slot, kEndProbe, IOSQE_IO_HARDLINK);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_close(sqe, fd);
  Prepare(sqe, slot, kClose, 0);
  return 3;
}

}  // namespace

// Submits what is queued and collects `waiting` completions into the
// result table; false when the ring itself failed.
bool UringReader::Collect(unsigned waiting) {
  Ring& r = *m_ring;
  int submitted = io_uring_submit_and_wait(&r.ring, waiting);
  while (submitted == -EINTR) submitted = io_uring_submit(&r.ring);
  if (submitted < 0) return false;
  while (waiting > 0) {
    io_uring_cqe* cqes[BATCH_FILES_MOST * kStepsPerFile];
    unsigned ready = io_uring_peek_batch_cqe(&r.ring, cqes, waiting);
    if (ready == 0) {
      io_uring_cqe* cqe = nullptr;
      int got = io_uring_wait_cqe(&r.ring, &cqe);
      if (got < 0 && got != -EINTR) return false;
      continue;
    }
    for (unsigned i = 0; i < ready; ++i) {
      const uint64_t data = io_uring_cqe_get_data64(cqes[i]);
      r.result[data / kStepsPerFile][data % kStepsPerFile] = cqes[i]->res;
    }
    io_uring_cq_advance(&r.ring, ready);
    waiting -= ready;
  }
  return true;
}

// The first of the ring's two rounds: every file of the batch opened
// without blocking, then each looked at through its descriptor, so that
// only what is a regular file at that moment is ever read. Returns the
// rows the ring goes on with: those before the first file that could not
// be opened for want of descriptors (its later files are closed again and
// left to the file-by-file reading, which can free descriptors).
unsigned UringReader::OpenAndCheck(ReadBatch& batch, bool& failed) {
  Ring& r = *m_ring;
  const int folderFd = batch.folder->Descriptor();
  const unsigned count = static_cast<unsigned>(batch.rows.size());
  if (kOpensInTheRing) {
    for (unsigned slot = 0; slot < count; ++slot) {
      io_uring_sqe* sqe = io_uring_get_sqe(&r.ring);
      io_uring_prep_openat(sqe, folderFd, batch.rows[slot].name.c_str(),
                           kOpenFlags, 0);
      Prepare(sqe, slot, kOpen, 0);
    }
    failed = !Collect(count);
  } else {
    for (unsigned slot = 0; slot < count; ++slot) {
      int fd;
      do {
        fd = openat(folderFd, batch.rows[slot].name.c_str(), kOpenFlags);
      } while (fd < 0 && errno == EINTR);
      r.result[slot][kOpen] = fd < 0 ? -errno : fd;
    }
  }
  unsigned usable = count;
  for (unsigned slot = 0; slot < count; ++slot) {
    const int opened = r.result[slot][kOpen];
    r.fd[slot] = failed || opened < 0 ? -1 : opened;
    r.regular[slot] = false;
    if (usable == count && opened < 0 && OutOfDescriptors(-opened)) {
      usable = slot;
    }
  }
  for (unsigned slot = 0; slot < count; ++slot) {
    if (r.fd[slot] < 0) continue;
    struct stat info;
    const int statError =
        slot < usable && !failed ? StatOpenedFile(r.fd[slot], info) : 0;
    if (slot < usable && !failed && statError == 0) {
      TakeStat(info, batch.rows[slot]);
      r.regular[slot] = S_ISREG(info.st_mode);
    } else if (slot < usable && !failed) {
      r.result[slot][kOpen] = -statError;
    }
    if (!r.regular[slot]) {
      close(r.fd[slot]);
      r.fd[slot] = -1;
    }
  }
  return usable;
}

bool UringReader::Read(ReadBatch& batch, VersionTextReader& plain) {
  if (!m_ring) return false;
  Ring& r = *m_ring;
  bool failed = false;
  const unsigned usable = OpenAndCheck(batch, failed);
  if (failed) {
    // Requests may still be in flight, so the ring is given up without
    // being freed; the caller reads the batch.
    static_cast<void>(m_ring.release());
    return false;
  }
  unsigned reads = 0;
  for (unsigned slot = 0; slot < usable; ++slot) {
    if (r.fd[slot] < 0) continue;
    reads +=
        QueueReads(&r.ring, r.fd[slot], slot,
                   r.buffers.get() + slot * VERSION_FIRST_READ, &r.probe[slot]);
  }
  const bool collected = reads == 0 || Collect(reads);
  if (!kOpensInTheRing) {
    for (unsigned slot = 0; slot < usable; ++slot) {
      if (r.fd[slot] >= 0) close(r.fd[slot]);
    }
  }
  if (!collected) {
    static_cast<void>(m_ring.release());
    return false;
  }
  for (unsigned slot = 0; slot < usable; ++slot) {
    ListedFile& row = batch.rows[slot];
    const int* result = r.result[slot];
    int error = 0;
    try {
      if (result[kOpen] < 0) {
        error = -result[kOpen];
        // The row still shows what the folder tells about the file.
        struct stat info;
        if (fstatat(batch.folder->Descriptor(), row.name.c_str(), &info, 0) ==
            0) {
          TakeStat(info, row);
        }
      } else if (!r.regular[slot]) {
        // Not a regular file when opened: no text.
      } else if (result[kRead] < 0) {
        error = -result[kRead];
      } else {
        VersionScanner& scanner = plain.Scanner();
        scanner.Start(StemOf(row.name));
        const bool settled =
            scanner.Feed(r.buffers.get() + slot * VERSION_FIRST_READ,
                         static_cast<size_t>(result[kRead]));
        if (!settled && result[kEndProbe] < 0) {
          error = -result[kEndProbe];
        } else if (!settled && result[kEndProbe] > 0) {
          // The text runs on past the first piece: read this file again,
          // on its own.
          error = batch.folder->ReadFile(plain, row);
        } else {
          scanner.Finish();
          if (scanner.Found()) row.version = scanner.Value();
        }
      }
    } catch (const std::bad_alloc&) {
      error = ENOMEM;  // for this file's value
    }
    if (error) AddFileProblem(batch, row, error);
  }
  batch.nextRow = usable;
  return true;
}

#else  // without liburing

struct UringReader::Ring {};
void LimitUringReadsForTests(size_t) {}
UringReader::UringReader() = default;
UringReader::~UringReader() = default;
void UringReader::Stop() {}
bool UringReader::Start() { return false; }
bool UringReader::Read(ReadBatch&, VersionTextReader&) { return false; }

#endif
