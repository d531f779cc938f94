// The io_uring batch reader, or its stand-in when the build has no liburing.
#include "walk/UringReader.h"

#include "walk/VersionReadQueue.h"

#ifdef TARN_HAVE_URING

#include <fcntl.h>
#include <liburing.h>
#include <sys/stat.h>

#include <cerrno>
#include <new>
#include <vector>

#include "platform/FolderEnum.h"

namespace {

// The first read of each file; most library texts fit in it.
constexpr size_t kFirstChunk = size_t{1} << 14;
// Submission entries per file: open, read, close, statx.
constexpr unsigned kStepsPerFile = 4;

enum Step : uint64_t { kOpen, kRead, kClose, kStat };

// A registered slot is no descriptor of the process, so O_CLOEXEC does not
// apply (the kernel refuses it).
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY;

}  // namespace

struct UringReader::Ring {
  io_uring ring;
  bool ready = false;
  std::unique_ptr<char[]> buffers;
  struct statx info[BATCH_FILES_MOST];
  int openResult[BATCH_FILES_MOST];
  int readResult[BATCH_FILES_MOST];
  int statResult[BATCH_FILES_MOST];
  VersionScanner scanner;

  ~Ring() {
    if (ready) io_uring_queue_exit(&ring);
  }
};

UringReader::UringReader() = default;
UringReader::~UringReader() = default;

bool UringReader::Start() {
  auto ring = std::make_unique<Ring>();
  if (io_uring_queue_init(BATCH_FILES_MOST * kStepsPerFile, &ring->ring, 0) <
      0) {
    return false;
  }
  ring->ready = true;
  io_uring_probe* probe = io_uring_get_probe_ring(&ring->ring);
  bool supported = probe &&
                   io_uring_opcode_supported(probe, IORING_OP_OPENAT) &&
                   io_uring_opcode_supported(probe, IORING_OP_READ) &&
                   io_uring_opcode_supported(probe, IORING_OP_CLOSE) &&
                   io_uring_opcode_supported(probe, IORING_OP_STATX);
  if (probe) io_uring_free_probe(probe);
  if (!supported ||
      io_uring_register_files_sparse(&ring->ring, BATCH_FILES_MOST) < 0) {
    return false;
  }
  ring->buffers.reset(new char[kFirstChunk * BATCH_FILES_MOST]);
  m_ring = std::move(ring);
  return true;
}

namespace {

// Queues the four steps of file `slot`: open into the registered slot, read
// the first chunk from it, close it (even when the read failed), and stat
// it by name for its size, type and write time.
void QueueFile(io_uring* ring, int folderFd, const char* name, unsigned slot,
               char* buffer, struct statx* info) {
  io_uring_sqe* sqe = io_uring_get_sqe(ring);
  io_uring_prep_openat_direct(sqe, folderFd, name, kOpenFlags, 0, slot);
  sqe->flags |= IOSQE_IO_LINK;
  io_uring_sqe_set_data64(sqe, slot * kStepsPerFile + kOpen);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_read(sqe, static_cast<int>(slot), buffer, kFirstChunk, 0);
  sqe->flags |= IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
  io_uring_sqe_set_data64(sqe, slot * kStepsPerFile + kRead);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_close_direct(sqe, slot);
  io_uring_sqe_set_data64(sqe, slot * kStepsPerFile + kClose);
  sqe = io_uring_get_sqe(ring);
  io_uring_prep_statx(sqe, folderFd, name, 0,
                      STATX_TYPE | STATX_SIZE | STATX_MTIME, info);
  io_uring_sqe_set_data64(sqe, slot * kStepsPerFile + kStat);
}

}  // namespace

// Submits what is queued and collects `waiting` completions into the
// result arrays; false when the ring itself failed.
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
      const unsigned slot = static_cast<unsigned>(data / kStepsPerFile);
      const int result = cqes[i]->res;
      switch (data % kStepsPerFile) {
        case kOpen:
          r.openResult[slot] = result;
          break;
        case kRead:
          r.readResult[slot] = result;
          break;
        case kStat:
          r.statResult[slot] = result;
          break;
        default:
          break;
      }
    }
    io_uring_cq_advance(&r.ring, ready);
    waiting -= ready;
  }
  return true;
}

bool UringReader::Read(ReadBatch& batch, FileVersionReader& plain) {
  if (!m_ring) return false;
  Ring& r = *m_ring;
  const int folderFd = batch.folder->fd;
  const unsigned count = static_cast<unsigned>(batch.rows.size());
  for (unsigned slot = 0; slot < count; ++slot) {
    QueueFile(&r.ring, folderFd, batch.rows[slot].name.c_str(), slot,
              r.buffers.get() + slot * kFirstChunk, &r.info[slot]);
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
    int error = 0;
    try {
      if (r.statResult[slot] == 0) {
        row.size = info.stx_size;
        row.lastWriteTime =
            FileTimeFromUnixTime(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
      }
      error = r.openResult[slot] < 0   ? -r.openResult[slot]
              : r.readResult[slot] < 0 ? -r.readResult[slot]
              : r.statResult[slot] < 0 ? -r.statResult[slot]
                                       : 0;
      if (error == 0 && r.statResult[slot] == 0 && S_ISREG(info.stx_mode)) {
        const size_t got = static_cast<size_t>(r.readResult[slot]);
        r.scanner.Start(StemOf(row.name));
        bool settled =
            r.scanner.Feed(r.buffers.get() + slot * kFirstChunk, got);
        if (!settled && got == kFirstChunk && info.stx_size > got) {
          // The text runs on past the first chunk: read this file again,
          // on its own.
          error = ReadListedFile(plain, folderFd, row);
        } else {
          r.scanner.Finish();
          if (r.scanner.Found()) row.version = r.scanner.Value();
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
UringReader::UringReader() = default;
UringReader::~UringReader() = default;
bool UringReader::Start() { return false; }
bool UringReader::Read(ReadBatch&, FileVersionReader&) { return false; }

#endif
