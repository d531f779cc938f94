// Reading the versions, sizes and write times of accepted files on one or
// more threads while the walk goes on.
//
// The walk hands over batches: runs of accepted files of one folder, in
// walk order. Each batch is read by exactly one thread, which fills its
// rows in place, so the order of the rows is the walk's order whatever
// thread reads what. The folder's descriptor stays open until every batch
// of that folder has been read.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/FileVersion.h"
#include "walk/FileListing.h"
#include "walk/UringReader.h"

// The most files in one batch: few enough that two readers share a
// folder's files, enough that a batch is worth one io_uring submission.
inline constexpr size_t BATCH_FILES_MOST = 32;

// An open folder, closed when the last batch of it and the walk let go.
struct OpenFolder {
  OpenFolder(int descriptor, std::string path)
      : fd(descriptor), nativePath(std::move(path)) {}
  ~OpenFolder();
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  int fd;
  std::string nativePath;  // for messages
};

// Files of one folder whose rows the walk has begun: entryPath and name
// are set; a reader fills version, size and write time.
struct ReadBatch {
  std::shared_ptr<const OpenFolder> folder;
  std::vector<ListedFile> rows;
  std::vector<ReadProblem> problems;  // in row order
};

// The name of a file without its last extension: the stem its version key
// is made from.
inline std::string_view StemOf(const std::string& name) {
  return std::string_view(name).substr(0, name.rfind('.'));
}

// Fills `row` (size, write time, version) from the file of that name in
// the folder `folderFd`, reading it file by file with `reader`: open, one
// fstat, reads up to the version, close. Returns 0, or the errno of what
// could not be read (the row then keeps what could be learnt).
int ReadListedFile(FileVersionReader& reader, int folderFd, ListedFile& row);

// Adds the problem of `row`'s file to `batch`. Memory running out here (or
// for the row's value before) must not end the scan: the row then keeps no
// version and, when even the message cannot be made, no problem either.
void AddFileProblem(ReadBatch& batch, ListedFile& row, int error) noexcept;

class VersionReadQueue {
 public:
  // `readers` threads read in all, the caller's included: 1 reads every
  // batch on the caller's thread as it is submitted. With `batched`, each
  // thread reads through its own io_uring where the kernel allows.
  VersionReadQueue(int readers, bool batched, ListingControl* control);
  ~VersionReadQueue();
  VersionReadQueue(const VersionReadQueue&) = delete;
  VersionReadQueue& operator=(const VersionReadQueue&) = delete;

  // Takes a batch to read; the caller keeps it alive and leaves it alone
  // until Finish returns. When many batches wait, the caller reads the
  // oldest one itself, so that few folders stay open.
  void Submit(ReadBatch* batch);
  // Reads what is left, helping the other threads, and waits for them.
  void Finish();

 private:
  // What one thread reads with.
  struct Reader {
    explicit Reader(bool batched) : useRing(batched && ring.Start()) {}
    FileVersionReader plain;
    UringReader ring;
    bool useRing;
  };
  void Work();
  ReadBatch* TakeNext(bool wait);
  void ReadBatchWith(Reader& reader, ReadBatch& batch);
  bool Cancelled() const;

  ListingControl* m_control;
  bool m_batched;
  Reader m_callerReader;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<ReadBatch*> m_pending;
  bool m_closing = false;
  std::vector<std::thread> m_workers;
};
