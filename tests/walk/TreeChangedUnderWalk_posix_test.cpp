// The walk while the tree changes under it at exact moments, set up through
// the walk's folder-listed hook: a listed file replaced by a FIFO that a
// writer holds open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/TempTree.h"
#include "walk/FileListing.h"
#include "walk/WalkSeams.h"

namespace {

const ListingSelection kAll{0, "<all>", 0, "<all>"};

// Every reading way; no file is read alone first, so the batches go
// through the ring where it can be used.
const ListingTuning kTunings[] = {{1, FileReading::kPlain, 0},
                                  {1, FileReading::kBatched, 0},
                                  {2, FileReading::kPlain, 0},
                                  {2, FileReading::kBatched, 0},
                                  {2, FileReading::kMeasured, 0}};

std::string TuningName(const ListingTuning& tuning) {
  const char* way = tuning.reading == FileReading::kPlain     ? "plain"
                    : tuning.reading == FileReading::kBatched ? "batched"
                                                              : "measured";
  return std::to_string(tuning.readers) + " readers, " + way;
}

// Sets the hook for one scope.
class HookScope {
 public:
  explicit HookScope(FolderListedHook hook) {
    SetFolderListedHookForTests(hook);
  }
  ~HookScope() { SetFolderListedHookForTests(nullptr); }
  HookScope(const HookScope&) = delete;
  HookScope& operator=(const HookScope&) = delete;
};

// What the FIFO test's hook does once its folder is listed: every
// "fifo*.h" of it becomes a FIFO holding `kFifoText`, kept open for
// writing (and reading, so it never reports a hang-up).
struct FifoSwap {
  std::string folder;
  std::vector<std::string> names;
  std::vector<int> fds;
};
FifoSwap* g_fifos = nullptr;
constexpr char kFifoText[] = "VERSION_FIFO \"6\"\n";

void SwapInFifos(const std::string& path) {
  if (path != g_fifos->folder) return;
  for (const std::string& name : g_fifos->names) {
    const std::string file = path + "/" + name;
    if (unlink(file.c_str()) != 0 || mkfifo(file.c_str(), 0600) != 0) return;
    const int fd = open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    g_fifos->fds.push_back(fd);
    if (write(fd, kFifoText, sizeof kFifoText - 1) < 0) return;
  }
}

TEST(TreeChangedUnderWalk, NoReaderTakesBytesFromAFifoSwappedIn) {
  for (const ListingTuning& tuning : kTunings) {
    SCOPED_TRACE(TuningName(tuning));
    TempTree tree;
    FifoSwap swap;
    swap.folder = tree.Path("crt/Sub");
    // Enough files for full batches, the FIFOs among them.
    for (int i = 0; i < 40; ++i) {
      const std::string name = "F" + std::to_string(100 + i);
      tree.AddFile("crt/Sub/" + name + ".h",
                   "VERSION_" + name + " \"" + std::to_string(i) + "\"");
      if (i % 8 == 3) {
        swap.names.push_back("fifo" + std::to_string(i) + ".h");
        tree.AddFile("crt/Sub/" + swap.names.back(), "VERSION_FIFO \"1\"");
      }
    }
    g_fifos = &swap;
    FileListing listing;
    {
      HookScope hook(SwapInFifos);
      listing = ListLibraryFiles(tree.Path(), kAll, nullptr, tuning);
    }
    g_fifos = nullptr;
    ASSERT_EQ(swap.fds.size(), swap.names.size());
    for (const ListedFile& file : listing.files) {
      if (file.name.starts_with("fifo")) {
        EXPECT_EQ(file.version, "") << file.name;
      } else {
        EXPECT_FALSE(file.version.empty()) << file.name;
      }
    }
    EXPECT_EQ(listing.files.size(), 40 + swap.names.size());
    // Each FIFO still holds every byte written into it.
    for (int fd : swap.fds) {
      char buffer[64];
      EXPECT_EQ(read(fd, buffer, sizeof buffer), ssize_t{sizeof kFifoText - 1});
      close(fd);
    }
  }
}

}  // namespace
