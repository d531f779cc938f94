// The master header read in pieces through the platform's file access. The
// include folder is the user's own path, so it is opened as given, never
// remapped.
#include "catalogue/MasterHeader.h"

#include <cerrno>
#include <memory>
#include <new>

#include "platform/FileIO.h"

int ReadMasterHeader(const std::string& path, EntryNameScanner& scanner) {
  // Only a regular file is opened, and without blocking, so a FIFO of that
  // name cannot hang the caller.
  PlatformFile file;
  if (!file.OpenNativeForReading(path.c_str())) return errno;
  std::unique_ptr<char[]> piece(new (std::nothrow) char[MASTER_HEADER_PIECE]);
  if (!piece) return ENOMEM;
  for (;;) {
    const int64_t count = file.ReadUpTo(piece.get(), MASTER_HEADER_PIECE);
    if (count < 0) return errno;
    if (count == 0) break;
    if (!scanner.Feed(std::string_view(piece.get(), count))) break;
  }
  return 0;
}
