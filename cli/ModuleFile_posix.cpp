// Checking the window module's file: its kind, its ELF header and that every
// part its headers point at lies inside the file.
#include "cli/ModuleFile.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

// The running program's own ELF header, placed by the linker: the module
// must have the same class, byte order and machine.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace {

// Reads exactly `size` bytes at `offset`; false on any failure or short read.
bool ReadAt(int fd, void* buffer, size_t size, uint64_t offset) {
  auto* bytes = static_cast<char*>(buffer);
  while (size > 0) {
    const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got, size -= static_cast<size_t>(got), offset += got;
  }
  return true;
}

// Whether [offset, offset + count * each) lies within `fileSize`, computed
// without overflow.
bool Inside(uint64_t offset, uint64_t count, uint64_t each, uint64_t fileSize) {
  if (offset > fileSize) return false;
  return each == 0 || count <= (fileSize - offset) / each;
}

bool SameMachine(const ElfW(Ehdr)& header) {
  const ElfW(Ehdr)& own = __ehdr_start;
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
         header.e_ident[EI_CLASS] == own.e_ident[EI_CLASS] &&
         header.e_ident[EI_DATA] == own.e_ident[EI_DATA] &&
         header.e_type == ET_DYN && header.e_machine == own.e_machine;
}

std::string Truncated(uint64_t fileSize) {
  return "is truncated or damaged: its headers point past its end (" +
         std::to_string(fileSize) + " bytes)";
}

// "" when the program headers and their segments' contents are all inside.
std::string CheckSegments(int fd, const ElfW(Ehdr)& header, uint64_t size) {
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
    return "is not a shared object for this machine";
  if (!Inside(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), size))
    return Truncated(size);
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  errno = 0;
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)),
              header.e_phoff))
    return std::string("cannot be read: ") + std::strerror(errno ? errno : EIO);
  for (const ElfW(Phdr)& segment : segments) {
    if (!Inside(segment.p_offset, segment.p_filesz, 1, size))
      return Truncated(size);
  }
  return std::string();
}

// "" when the section header table is inside the file (it usually ends it,
// so it is the first thing a cut file loses).
std::string CheckSections(const ElfW(Ehdr)& header, uint64_t size) {
  if (header.e_shoff == 0) return std::string();
  if (header.e_shentsize != sizeof(ElfW(Shdr)))
    return "is not a shared object for this machine";
  // A count of 0 with a table means the count is kept in its first entry.
  const uint64_t count = header.e_shnum == 0 ? 1 : header.e_shnum;
  return Inside(header.e_shoff, count, sizeof(ElfW(Shdr)), size)
             ? std::string()
             : Truncated(size);
}

std::string CheckImage(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0)
    return std::string("cannot be read: ") + std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return "is not a regular file";
  const auto size = static_cast<uint64_t>(status.st_size);
  ElfW(Ehdr) header;
  if (size < sizeof header || !ReadAt(fd, &header, sizeof header, 0) ||
      !SameMachine(header))
    return "is not a shared object for this machine";
  std::string problem = CheckSegments(fd, header, size);
  return problem.empty() ? CheckSections(header, size) : problem;
}

}  // namespace

int OpenModuleFile(const std::string& path, std::string& problem) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = std::strerror(errno);
    return -1;
  }
  problem = CheckImage(fd);
  if (problem.empty()) return fd;
  close(fd);
  return -1;
}

std::string LoaderPathOf(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}
