// The reading threads of a listing: who reads which batch, which way, and
// what happens when threads or descriptors are refused.
#include "walk/VersionReadQueue.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <system_error>

#include "platform/FolderEnum.h"
#include "walk/Processors.h"

namespace {

// Batches that may wait before the walk reads one itself, at the least and
// per reading thread; each holds its folder open.
constexpr size_t kMostPending = 8;
constexpr size_t kPendingPerReader = 2;

uint64_t NowNanoseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

int ReadOneFile(VersionTextReader& reader, const OpenFolder& folder,
                ListedFile& row) {
  try {
    return folder.ReadFile(reader, row);
  } catch (const std::bad_alloc&) {
    return ENOMEM;  // for this file's value
  }
}

// Lets the folder close and hands the batch back to the walk; the batch
// is not touched after this. A row left unread by a cancel drops what its
// folder record told, so all its cells stay empty alike.
void MarkDone(ReadBatch& batch) {
  for (size_t row = batch.nextRow; row < batch.rows.size(); ++row) {
    if (!batch.rows[row].statKnown) {
      batch.rows[row].lastWriteTime = FILE_TIME_INVALID;
      batch.rows[row].size = 0;
    }
  }
  batch.folder.reset();
  batch.done.store(true, std::memory_order_release);
}

}  // namespace

// What one thread reads with. The caller's ring is set up when a batch
// first goes through it, so a listing read plain never pays for one; the
// other threads start only in listings past their first files, and set up
// theirs as they start, before the reading ways are measured.
struct VersionReadQueue::Reader {
  bool RingReady() {
    if (!ringTried) {
      ringTried = true;
      ringReady = ring.Start();
    }
    return ringReady;
  }
  VersionTextReader text;
  UringReader ring;
  bool ringTried = false;
  bool ringReady = false;
};

void AddFileProblem(ReadBatch& batch, ListedFile& row, int error) noexcept {
  if (error == ENOMEM) row.version.clear();
  try {
    batch.problems.push_back(
        {batch.folderPath + NativePathSeparator() + row.name, error});
  } catch (const std::bad_alloc&) {
  }
}

VersionReadQueue::VersionReadQueue(int readers, FileReading reading,
                                   size_t filesReadAlone,
                                   ListingControl* control,
                                   std::function<void()> freeDescriptors,
                                   bool grow)
    : m_control(control),
      m_chooser(reading, ProcessCpuNanoseconds, filesReadAlone),
      m_freeDescriptors(std::move(freeDescriptors)),
      m_callerReader(std::make_unique<Reader>()),
      m_reading(reading),
      m_helpersWanted(readers > 1 ? readers - 1 : 0),
      m_filesReadAlone(filesReadAlone),
      m_grow(grow),
      m_growth(readers > 1 ? readers : 1) {}

void VersionReadQueue::StartHelpers(bool plain) {
  const int wanted = m_helpersWanted;
  m_helpersWanted = 0;
  for (int i = 0; i < wanted; ++i) {
    try {
      m_workers.emplace_back(&VersionReadQueue::Work, this, plain);
    } catch (const std::system_error&) {
      m_grow = false;  // the system refused a thread: the others read its
      break;           // share, and no more are asked for
    } catch (const std::bad_alloc&) {
      m_grow = false;
      break;
    }
  }
  m_workerCount.store(m_workers.size(), std::memory_order_relaxed);
}

// Starts the readers that the measure of the reading so far asks for.
void VersionReadQueue::Grow() {
  const int wanted = m_growth.Readers(
      NowNanoseconds(), m_filesRead.load(std::memory_order_relaxed),
      m_readNanos.load(std::memory_order_relaxed));
  const int have = 1 + static_cast<int>(m_workers.size()) + m_helpersWanted;
  if (wanted <= have) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_alone) {
      m_grow = false;
      return;
    }
  }
  m_helpersWanted += wanted - have;
  m_slow = true;
  // Reading is slow: no file is read alone any more.
  StartHelpers(wanted > m_growth.FIRST_READERS);
}

size_t VersionReadQueue::MostPending() const {
  return std::max(
      kMostPending,
      kPendingPerReader * (1 + m_workerCount.load(std::memory_order_relaxed)));
}

VersionReadQueue::~VersionReadQueue() { Finish(); }

bool VersionReadQueue::Cancelled() const {
  return m_control && m_control->cancel.load(std::memory_order_relaxed);
}

void VersionReadQueue::Submit(ReadBatch* batch) {
  if (m_grow) Grow();
  if (m_helpersWanted > 0) {
    m_filesSubmitted += batch->rows.size();
    if (m_filesSubmitted > m_filesReadAlone) StartHelpers();
  }
  if (m_workers.empty()) {
    ReadBatchOn(*m_callerReader, *batch, true);
    return;
  }
  bool givenBack = false;
  ReadBatch* own = WaitForRoom(batch, givenBack);
  if (own) ReadBatchOn(*m_callerReader, *own, true);
  if (givenBack) ReadAlone();
}

// Queues `batch` for the other threads. When too many wait, returns the
// oldest for the caller to read, so that few folders stay open; on a slow
// file system the caller waits for a reader to take one instead, since
// reading a batch there would keep it from listing the folders the readers
// need next (it still measures the reading and adds readers meanwhile).
ReadBatch* VersionReadQueue::WaitForRoom(ReadBatch* batch, bool& givenBack) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_pending.push_back(batch);
  m_wake.notify_one();
  for (;;) {
    givenBack = !m_givenBack.empty();
    if (m_pending.size() <= MostPending() || givenBack) return nullptr;
    if (!m_slow || m_alone || Cancelled()) {
      ReadBatch* own = m_pending.front();
      m_pending.pop_front();
      return own;
    }
    m_taken.wait_for(lock, std::chrono::milliseconds(5));
    if (m_grow) {
      lock.unlock();
      Grow();
      lock.lock();
    }
  }
}

void VersionReadQueue::ReadAlone() {
  m_helpersWanted = 0;
  m_grow = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_alone = true;
  }
  m_wake.notify_all();
  for (std::thread& worker : m_workers) worker.join();
  m_workers.clear();
  m_workerCount.store(0, std::memory_order_relaxed);
  ReadWaiting();
}

// Reads, on the caller's thread, every batch that waits or was given back.
void VersionReadQueue::ReadWaiting() {
  for (;;) {
    ReadBatch* batch = nullptr;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_givenBack.empty()) {
        batch = m_givenBack.back();
        m_givenBack.pop_back();
      } else if (!m_pending.empty()) {
        batch = m_pending.front();
        m_pending.pop_front();
      }
    }
    if (!batch) return;
    ReadBatchOn(*m_callerReader, *batch, true);
  }
}

void VersionReadQueue::Finish() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closing = true;
  }
  m_wake.notify_all();
  while (ReadBatch* batch = TakeNext(false)) {
    ReadBatchOn(*m_callerReader, *batch, true);
  }
  for (std::thread& worker : m_workers) worker.join();
  m_workers.clear();
  ReadWaiting();  // what a worker gave back at the end
}

ReadBatch* VersionReadQueue::TakeNext(bool wait) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (wait) {
    m_wake.wait(lock,
                [this] { return !m_pending.empty() || m_closing || m_alone; });
    if (m_alone) return nullptr;
  }
  if (m_pending.empty()) return nullptr;
  ReadBatch* batch = m_pending.front();
  m_pending.pop_front();
  lock.unlock();
  m_taken.notify_one();
  return batch;
}

void VersionReadQueue::Work(bool plain) {
  try {
    Reader reader;
    if (plain) {
      reader.ringTried = true;  // never set up
    } else if (m_reading != FileReading::kPlain) {
      reader.RingReady();
    }
    while (ReadBatch* batch = TakeNext(true)) {
      if (!ReadBatchOn(reader, *batch, false)) {
        {
          std::lock_guard<std::mutex> lock(m_mutex);
          m_givenBack.push_back(batch);
          m_alone = true;  // descriptors are short: the walk reads alone
        }
        m_wake.notify_all();
        return;
      }
    }
  } catch (const std::bad_alloc&) {
    // No reader for this thread: the walking thread reads what is left.
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_alone = true;
    }
    m_wake.notify_all();
  }
}

bool VersionReadQueue::ChooseRing(const ReadBatch& batch) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_chooser.UseRing(batch.rows.size());
}

// Adds `files` read since `start` to the measure of the reading; the
// caller's thread, which alone may start readers, looks at it at once, so a
// slow file system is noticed within a listing's first files.
void VersionReadQueue::CountRead(uint64_t files, uint64_t start,
                                 bool onCaller) {
  m_readNanos.fetch_add(NowNanoseconds() - start, std::memory_order_relaxed);
  m_filesRead.fetch_add(files, std::memory_order_relaxed);
  if (onCaller && m_grow) Grow();
}

bool VersionReadQueue::ReadBatchOn(Reader& reader, ReadBatch& batch,
                                   bool onCaller) {
  if (batch.nextRow == 0 && !Cancelled() && ChooseRing(batch) &&
      reader.RingReady()) {
    const uint64_t start = NowNanoseconds();
    const bool read = reader.ring.Read(batch, reader.text);
    const size_t done = batch.nextRow;
    if (!read) {
      reader.ringReady = false;  // the ring failed and was given up
    } else if (done >= batch.rows.size()) {
      MarkDone(batch);
      CountRead(done, start, onCaller);
      return true;
    }
    if (done > 0) CountRead(done, start, onCaller);
  }
  bool gaveBack = false;
  const bool handed = ReadRowsPlain(reader, batch, gaveBack, onCaller);
  if (gaveBack) return false;
  if (!handed) MarkDone(batch);  // a handed-over batch is not touched
  return true;
}

// On the caller's thread, once reading has proved slow and readers have
// started for it: puts the rest of `batch` (from nextRow) first in the
// queue for them, so that the walk goes back to listing folders instead of
// reading the rest of its files one at a time. False when the caller reads
// on.
bool VersionReadQueue::HandOver(ReadBatch& batch) {
  if (!m_slow || m_workers.empty()) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing || m_alone) return false;
    m_pending.push_front(&batch);
  }
  m_wake.notify_one();
  return true;
}

// Reads the batch's rows from nextRow on. A worker that finds no
// descriptor left stops at that row (`gaveBack`); the caller's thread lets
// the walk free what it holds and tries the row once more.
// Returns true when the caller's thread handed the rest over (HandOver).
bool VersionReadQueue::ReadRowsPlain(Reader& reader, ReadBatch& batch,
                                     bool& gaveBack, bool onCaller) {
  for (; batch.nextRow < batch.rows.size(); ++batch.nextRow) {
    if (Cancelled()) return false;
    ListedFile& row = batch.rows[batch.nextRow];
    const uint64_t start = NowNanoseconds();
    int error = ReadOneFile(reader.text, *batch.folder, row);
    if (OutOfDescriptors(error)) {
      if (!onCaller) {
        gaveBack = true;
        return false;
      }
      ReadAlone();
      if (m_freeDescriptors) m_freeDescriptors();
      // The ring's own descriptor may be the one a file needs: files
      // opened into the ring's slots hold none, those read one by one do.
      reader.ring.Stop();
      reader.ringReady = false;
      error = ReadOneFile(reader.text, *batch.folder, row);
    }
    if (error) AddFileProblem(batch, row, error);
    CountRead(1, start, onCaller);
    if (onCaller && batch.nextRow + 1 < batch.rows.size()) {
      ++batch.nextRow;  // the row just read
      if (HandOver(batch)) return true;
      --batch.nextRow;
    }
  }
  return false;
}
