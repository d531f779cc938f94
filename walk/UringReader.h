// Reading a batch of files through io_uring: the opens of every file of
// the batch reach the kernel in one submission, and the reads and closes
// of those that are regular files in a second one, instead of five system
// calls per file. Each open file is looked at (fstat) before it is read,
// so a FIFO or a device swapped in after the folder was listed gives up
// no byte.
//
// Available when the build found liburing and the kernel offers io_uring;
// otherwise Start fails and the caller reads file by file.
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
  // Fills the rows of `batch` as the file-by-file reading would; a file
  // whose text is not settled by the ring's reads is finished with
  // `plain`. Sets the batch's nextRow past the rows it filled: all of
  // them, or those before a file that could not be opened for want of
  // descriptors, which the caller reads on file by file. False, with the
  // batch untouched, when the ring is not set up or has failed (it is then
  // given up): the caller reads the batch file by file.
  bool Read(ReadBatch& batch, VersionTextReader& plain);
  // Gives the ring up, with the descriptor it holds; Read fails from then
  // on.
  void Stop();

 private:
  struct Ring;
  bool Collect(unsigned waiting);
  unsigned OpenAndCheck(ReadBatch& batch, bool& failed);
  std::unique_ptr<Ring> m_ring;
};
