// The master header read with POSIX calls in pieces: the include folder is
// the user's own path, so it is opened as given, never remapped.
#include "catalogue/MasterHeader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

namespace {

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

int ReadMasterHeader(const std::string& path, EntryNameScanner& scanner) {
  // Non-blocking, so a FIFO of that name cannot hang the caller.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return errno;
  struct stat status;
  if (::fstat(file.fd, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) return EINVAL;
  std::unique_ptr<char[]> piece(new (std::nothrow) char[MASTER_HEADER_PIECE]);
  if (!piece) return ENOMEM;
  for (;;) {
    const ssize_t count = ::read(file.fd, piece.get(), MASTER_HEADER_PIECE);
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (count == 0) break;
    if (!scanner.Feed(std::string_view(piece.get(), count))) break;
  }
  return 0;
}
