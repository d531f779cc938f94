// The reading threads of a listing and what each does for one file: open
// relative to the folder, one fstat for size and time, a chunked read up to
// the version, close.
#include "walk/VersionReadQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "platform/FolderEnum.h"

namespace {

// Batches that may wait before the walk reads one itself; each holds its
// folder open.
constexpr size_t kMostPending = 16;

void TakeStat(const struct stat& info, ListedFile& row) {
  row.size = static_cast<uint64_t>(info.st_size);
  row.lastWriteTime =
      FileTimeFromUnixTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

}  // namespace

int ReadListedFile(FileVersionReader& reader, int folderFd, ListedFile& row) {
  int fd = openat(folderFd, row.name.c_str(),
                  O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat info;
  if (fd < 0) {
    int error = errno;
    // The row still shows what the folder tells about the file.
    if (fstatat(folderFd, row.name.c_str(), &info, 0) == 0) TakeStat(info, row);
    return error;
  }
  int error = 0;
  if (fstat(fd, &info) != 0) {
    error = errno;
  } else {
    TakeStat(info, row);
    // Replaced by something else since the folder was read: no text.
    if (S_ISREG(info.st_mode) &&
        reader.Read(fd, StemOf(row.name), static_cast<uint64_t>(info.st_size),
                    error) &&
        reader.Result().Found()) {
      row.version = reader.Result().Value();
    }
  }
  close(fd);
  return error;
}

OpenFolder::~OpenFolder() { close(fd); }

void AddFileProblem(ReadBatch& batch, ListedFile& row, int error) noexcept {
  if (error == ENOMEM) row.version.clear();
  try {
    batch.problems.push_back(
        {batch.folder->nativePath + "/" + row.name, error});
  } catch (const std::bad_alloc&) {
  }
}

VersionReadQueue::VersionReadQueue(int readers, bool batched,
                                   ListingControl* control)
    : m_control(control), m_batched(batched), m_callerReader(batched) {
  for (int i = 1; i < readers; ++i) {
    m_workers.emplace_back(&VersionReadQueue::Work, this);
  }
}

VersionReadQueue::~VersionReadQueue() { Finish(); }

bool VersionReadQueue::Cancelled() const {
  return m_control && m_control->cancel.load(std::memory_order_relaxed);
}

void VersionReadQueue::Submit(ReadBatch* batch) {
  if (m_workers.empty()) {
    ReadBatchWith(m_callerReader, *batch);
    return;
  }
  ReadBatch* own = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(batch);
    if (m_pending.size() > kMostPending) {
      own = m_pending.front();
      m_pending.pop_front();
    }
  }
  m_wake.notify_one();
  if (own) ReadBatchWith(m_callerReader, *own);
}

void VersionReadQueue::Finish() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closing = true;
  }
  m_wake.notify_all();
  while (ReadBatch* batch = TakeNext(false)) {
    ReadBatchWith(m_callerReader, *batch);
  }
  for (std::thread& worker : m_workers) worker.join();
  m_workers.clear();
}

ReadBatch* VersionReadQueue::TakeNext(bool wait) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (wait)
    m_wake.wait(lock, [this] { return !m_pending.empty() || m_closing; });
  if (m_pending.empty()) return nullptr;
  ReadBatch* batch = m_pending.front();
  m_pending.pop_front();
  return batch;
}

void VersionReadQueue::Work() {
  Reader reader(m_batched);
  while (ReadBatch* batch = TakeNext(true)) ReadBatchWith(reader, *batch);
}

void VersionReadQueue::ReadBatchWith(Reader& reader, ReadBatch& batch) {
  if (reader.useRing && !Cancelled()) {
    if (reader.ring.Read(batch, reader.plain)) {
      batch.folder.reset();
      return;
    }
    reader.useRing = false;
  }
  for (ListedFile& row : batch.rows) {
    if (Cancelled()) break;
    int error = 0;
    try {
      error = ReadListedFile(reader.plain, batch.folder->fd, row);
    } catch (const std::bad_alloc&) {
      error = ENOMEM;  // for this file's value
    }
    if (error) AddFileProblem(batch, row, error);
  }
  batch.folder.reset();  // the folder may close now
}
