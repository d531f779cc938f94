// The io_uring batch reader, or its stand-in when the build has no liburing.
#include "walk/UringReader.h"

#include "walk/VersionReadQueue.h"

#ifdef TARN_HAVE_URING

#include <fcntl.h>
#include <liburing.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>

#include "platform/FolderEnum.h"

namespace {

// Submission entries per file: open, the first read, a one-byte read that
// tells whether the file ends there, close, statx.
constexpr unsigned kStepsPerFile = 5;

enum Step : uint64_t { kOpen, kRead, kEndProbe, kClose, kStat };

// A registered slot is no descriptor of the process, so O_CLOEXEC does not
// apply (the kernel refuses it).
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY;

// Reads at the file's own position (offset -1), so the probe follows the
// first read wherever a short read left it.
constexpr uint64_t kAtPosition = static_cast<uint64_t>(-1);

std::atomic<size_t> g_readLimit{0};

// The bytes the first read asks for.
unsigned FirstReadLength() {
  const size_t limit = g_readLimit.load(std::memory_order_relaxed);
  return static_cast<unsigned>(
      limit == 0 ? VERSION_FIRST_READ : std::min(limit, VERSION_FIRST_READ));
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
  struct statx info[BATCH_FILES_MOST];
  int result[BATCH_FILES_MOST][kStepsPerFile];

  ~Ring() {
    if (ready) io_uring_queue_exit(&ring);
  }
};

UringReader::UringReader() = default;
UringReader::~UringReader() = default;

bool UringReader::Start() {
  auto ring = std::make_unique<Ring>();
  io_uring_params params{};
  if (io_uring_queue_init_params(BATCH_FILES_MOST * kStepsPerFile, &ring->ring,
                                 &params) < 0) {
    return false;
  }
  ring->ready = true;
  io_uring_probe* probe = io_uring_get_probe_ring(&ring->ring);
  bool supported = probe && (params.features & IORING_FEAT_RW_CUR_POS) &&
                   io_uring_opcode_supported(probe, IORING_OP_OPENAT) &&
                   io_uring_opcode_supported(probe, IORING_OP_READ) &&
                   io_uring_opcode_supported(probe, IORING_OP_CLOSE) &&
                   io_uring_opcode_supported(probe, IORING_OP_STATX);
  if (probe) io_uring_free_probe(probe);
  if (!supported ||
      io_uring_register_files_sparse(&ring->ring, BATCH_FILES_MOST) < 0) {
    return false;
  }
  ring->buffers.reset(new char[VERSION_FIRST_READ * BATCH_FILES_MOST]);
  m_ring = std::move(ring);
  return true;
}

namespace {

void Prepare(io_uring_sqe* sqe, unsigned slot, Step step, unsigned flags) {
  sqe->flags |= flags;
  io_uring_sqe_set_data64(sqe, slot * kStepsPerFile + step);
}

// Queues the steps of file `slot`: open into the registered slot, read the
// first piece and probe one byte past it, close it (even when a read
// failed), and stat it by name for its size, type and write time.
void QueueFile(io_uring* ring, int folderFd, const char* name, unsigned slot,
               char* buffer, char* probe, struct statx* info) {
  io_uring_sqe* sqe = io_uring_get_sqe(ring);
  io_uring_prep_openat_direct(sqe, folderFd, name, kOpenFlags, 0, slot);
  Prepare(sqe, slot, kOpen, IOSQE_IO_LINK);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_read(sqe, static_cast<int>(slot), buffer, FirstReadLength(),
                     kAtPosition);
  Prepare(sqe, slot, kRead, IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_read(sqe, static_cast<int>(slot), probe, 1, kAtPosition);
  Prepare(sqe, slot, kEndProbe, IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_close_direct(sqe, slot);
  Prepare(sqe, slot, kClose, 0);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_statx(sqe, folderFd, name, 0,
                      STATX_TYPE | STATX_SIZE | STATX_MTIME, info);
  Prepare(sqe, slot, kStat, 0);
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

bool UringReader::Read(ReadBatch& batch, VersionTextReader& plain) {
  if (!m_ring) return false;
  Ring& r = *m_ring;
  const int folderFd = batch.folder->Descriptor();
  const unsigned count = static_cast<unsigned>(batch.rows.size());
  for (unsigned slot = 0; slot < count; ++slot) {
    QueueFile(&r.ring, folderFd, batch.rows[slot].name.c_str(), slot,
              r.buffers.get() + slot * VERSION_FIRST_READ, &r.probe[slot],
              &r.info[slot]);
  }
  if (!Collect(count * kStepsPerFile)) {
    // Requests may still be in flight into the buffers, so the ring and its
    // buffers are given up without being freed; the caller reads the batch.
    static_cast<void>(m_ring.release());
    return false;
  }
  for (unsigned slot = 0; slot < count; ++slot) {
    ListedFile& row = batch.rows[slot];
    const struct statx& info = r.info[slot];
    const int* result = r.result[slot];
    int error = 0;
    try {
      if (result[kStat] == 0) {
        row.statKnown = true;
        row.size = info.stx_size;
        row.lastWriteTime =
            FileTimeFromUnixTime(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
      }
      error = result[kOpen] < 0   ? -result[kOpen]
              : result[kRead] < 0 ? -result[kRead]
              : result[kStat] < 0 ? -result[kStat]
                                  : 0;
      if (error == 0 && S_ISREG(info.stx_mode)) {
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
  return true;
}

#else  // without liburing

struct UringReader::Ring {};
void LimitUringReadsForTests(size_t) {}
UringReader::UringReader() = default;
UringReader::~UringReader() = default;
bool UringReader::Start() { return false; }
bool UringReader::Read(ReadBatch&, VersionTextReader&) { return false; }

#endif
