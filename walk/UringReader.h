// Reading a batch of files through io_uring: the open, stat, reads and
// close of every file of the batch reach the kernel in one submission
// instead of five system calls per file.
//
// Available when the build found liburing and the kernel offers io_uring
// with registered file slots; otherwise Start fails and the caller reads
// file by file.
#pragma once

#include <cstddef>
#include <memory>

class VersionTextReader;
struct ReadBatch;

// For tests: the most bytes each read of the ring asks for from now on (0,
// the default: no limit), so that every read completes short, as reads on
// network and FUSE file systems may.
void LimitUringReadsForTests(size_t bytes);

class UringReader {
 public:
  UringReader();
  ~UringReader();
  UringReader(const UringReader&) = delete;
  UringReader& operator=(const UringReader&) = delete;

  // Sets up the ring; false when io_uring cannot be used here.
  bool Start();
  // Fills every row of `batch` as the file-by-file reading would; a file
  // whose text is not settled by the ring's reads is finished with
  // `plain`. False, with the batch untouched, when the ring is not set up
  // or has failed (it is then given up): the caller reads the batch file
  // by file.
  bool Read(ReadBatch& batch, VersionTextReader& plain);

 private:
  struct Ring;
  bool Collect(unsigned waiting);
  std::unique_ptr<Ring> m_ring;
};
