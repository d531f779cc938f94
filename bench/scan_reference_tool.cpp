// The least work a version scan can do, as the yardstick of the real one.
//
// Usage: scan_reference_tool INCLUDE_DIR
//
// Walks the tree depth first (readdir, fstatat per entry), keeps the files
// with the catalogue's eight extensions, reads each one whole in a single
// read and looks for "VERSION_" + its upper-cased name with memmem. Prints
// the number of files and of files whose key was found. No filtering by
// category, no sorting, no strings beyond what the lookup needs.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
struct Totals {
  long files = 0;
  long keys = 0;
};

bool IsListedExtension(const char* name) {
  const char* dot = std::strrchr(name, '.');
  if (!dot) return false;
  for (const char* ext :
       {".h", ".cpp", ".c", ".clw", ".dsp", ".dsw", ".rc", ".lib"}) {
    if (strcasecmp(dot, ext) == 0) return true;
  }
  return false;
}

std::string KeyOf(const char* name) {
  std::string key = "VERSION_";
  const char* dot = std::strrchr(name, '.');
  for (const char* p = name; p != dot; ++p) {
    key += (*p >= 'a' && *p <= 'z') ? char(*p - 'a' + 'A') : *p;
  }
  return key;
}

void ScanFile(int folderFd, const char* name, off_t size,
              std::vector<char>& buffer, Totals& totals) {
  ++totals.files;
  int fd = openat(folderFd, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  buffer.resize(static_cast<size_t>(size) + 1);
  ssize_t got = read(fd, buffer.data(), static_cast<size_t>(size));
  close(fd);
  if (got <= 0) return;
  std::string key = KeyOf(name);
  if (memmem(buffer.data(), static_cast<size_t>(got), key.data(), key.size())) {
    ++totals.keys;
  }
}

void Walk(int folderFd, std::vector<char>& buffer, Totals& totals) {
  DIR* folder = fdopendir(folderFd);
  if (!folder) {
    close(folderFd);
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.' &&
        (entry->d_name[1] == '\0' ||
         (entry->d_name[1] == '.' && entry->d_name[2] == '\0'))) {
      continue;
    }
    struct stat info;
    if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;
    }
    if (S_ISDIR(info.st_mode)) {
      if (entry->d_name[0] == '.') continue;
      int sub =
          openat(folderFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (sub >= 0) Walk(sub, buffer, totals);
    } else if (S_ISREG(info.st_mode) && IsListedExtension(entry->d_name)) {
      ScanFile(folderFd, entry->d_name, info.st_size, buffer, totals);
    }
  }
  closedir(folder);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s INCLUDE_DIR\n", argv[0]);
    return 2;
  }
  int root = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<char> buffer;
  Totals totals;
  Walk(root, buffer, totals);
  std::printf("%ld files, %ld with a version key\n", totals.files, totals.keys);
  return 0;
}
