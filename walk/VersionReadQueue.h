// Reading the versions, sizes and write times of accepted files on one or
// more threads while the walk goes on.
//
// The walk hands over batches: runs of accepted files of one folder, in
// walk order. Each batch is read by exactly one thread at a time, which
// fills its rows in place, so the order of the rows is the walk's order
// whatever thread reads what. A batch holds its folder open until it has
// been read; few batches wait at a time, so few folders stay open.
#pragma once

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "walk/FileListing.h"
#include "walk/OpenFolder.h"
#include "walk/ReadPathChooser.h"
#include "walk/ReaderGrowth.h"
#include "walk/UringReader.h"
#include "walk/VersionTextReader.h"

// The most files in one batch: few enough that two readers share a
// folder's files, enough that a batch is worth one io_uring submission.
inline constexpr size_t BATCH_FILES_MOST = 32;
// The most files in one batch once reading waits on a slow file system:
// there each file takes round trips, and a large folder's files are shared
// out among several readers. Smaller runs starve the readers: the walking
// thread cannot list folders fast enough to keep enough runs of 4 waiting
// (at 1 ms a round trip, runs of 4 kept some 30 requests in flight where
// runs of 16 keep the 64 readers busy and list a 20,000-file tree in half
// the time).
inline constexpr size_t SLOW_BATCH_FILES = 16;

// Files of one folder whose rows the walk has begun: entryPath and name
// are set; a reader fills version, size and write time.
struct ReadBatch {
  std::shared_ptr<const OpenFolder> folder;
  std::string folderPath;  // native form, for messages
  std::vector<ListedFile> rows;
  std::vector<ReadProblem> problems;  // in row order
  size_t nextRow = 0;                 // rows before it have been read
  // Set by the thread that read it, as the last thing it did with it (or
  // stopped reading it on a cancel): the walk may take its rows and free it.
  std::atomic<bool> done{false};
};

// Adds the problem of `row`'s file to `batch`. Memory running out here (or
// for the row's value before) must not end the scan: the row then keeps no
// version and, when even the message cannot be made, no problem either.
void AddFileProblem(ReadBatch& batch, ListedFile& row, int error) noexcept;

// True for the errors that mean the process or the system has no
// descriptor left.
inline bool OutOfDescriptors(int error) {
  return error == EMFILE || error == ENFILE;
}

class VersionReadQueue {
 public:
  // `readers` threads read in all, the caller's included: 1 reads every
  // batch on the caller's thread as it is submitted, and so does any
  // number when the system refuses to start the other threads. The other
  // threads start once more than `filesReadAlone` files were submitted;
  // the caller's thread reads the batches before that, file by file when
  // `reading` is measured.
  // `freeDescriptors` is called on the caller's thread when a file cannot
  // be opened for want of descriptors, before it is tried once more: it
  // lets the caller close what it can. With `grow`, more threads start
  // while reading proves to wait on a slow file system (ReaderGrowth).
  VersionReadQueue(int readers, FileReading reading, size_t filesReadAlone,
                   ListingControl* control,
                   std::function<void()> freeDescriptors, bool grow = false);
  ~VersionReadQueue();
  VersionReadQueue(const VersionReadQueue&) = delete;
  VersionReadQueue& operator=(const VersionReadQueue&) = delete;

  // Takes a batch to read; the caller keeps it alive and leaves it alone
  // until its `done` is set or Finish returns. When many batches wait, the
  // caller reads the oldest one itself, so that few folders stay open.
  void Submit(ReadBatch* batch);
  // Reads what is left, helping the other threads, and waits for them.
  void Finish();
  // Lets the other threads end once their batch is done, reads every
  // waiting batch on the caller's thread (closing their folders), and
  // reads each later batch as it is submitted: for when the process runs
  // out of descriptors.
  void ReadAlone();
  // Whether reading has proved to wait on a slow file system (more
  // readers were started for it).
  bool SlowFileSystem() const { return m_slow; }
  // The most files the walk puts in one batch now.
  size_t BatchFiles() const {
    return m_slow ? SLOW_BATCH_FILES : BATCH_FILES_MOST;
  }

 private:
  struct Reader;
  // The threads started to keep a slow file system busy (`plain`) read
  // file by file: many threads waiting at once do better there than
  // batches, and set up no ring each.
  void StartHelpers(bool plain = false);
  void Grow();
  size_t MostPending() const;
  void Work(bool plain);
  ReadBatch* TakeNext(bool wait);
  // False when a worker gave the batch back for want of descriptors.
  bool ReadBatchOn(Reader& reader, ReadBatch& batch, bool onCaller);
  bool ReadRowsPlain(Reader& reader, ReadBatch& batch, bool& gaveBack,
                     bool onCaller);
  bool HandOver(ReadBatch& batch);
  void CountRead(uint64_t files, uint64_t start, bool onCaller);
  ReadBatch* WaitForRoom(ReadBatch* batch, bool& givenBack);
  void ReadWaiting();
  bool Cancelled() const;

  bool ChooseRing(const ReadBatch& batch);

  ListingControl* m_control;
  ReadPathChooser m_chooser;  // under m_mutex
  std::function<void()> m_freeDescriptors;
  std::unique_ptr<Reader> m_callerReader;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_taken;  // a worker took a pending batch
  std::deque<ReadBatch*> m_pending;
  std::vector<ReadBatch*> m_givenBack;  // by workers out of descriptors
  bool m_closing = false;
  bool m_alone = false;  // workers stop taking batches
  std::vector<std::thread> m_workers;
  FileReading m_reading;
  int m_helpersWanted;  // threads not started yet
  size_t m_filesReadAlone;
  size_t m_filesSubmitted = 0;  // until they start
  bool m_grow;
  bool m_slow = false;
  ReaderGrowth m_growth;
  std::atomic<size_t> m_workerCount{0};  // started, for MostPending
  std::atomic<uint64_t> m_filesRead{0};  // by every reader
  std::atomic<uint64_t> m_readNanos{0};  // wall time spent reading them
};
