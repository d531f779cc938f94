// The walk while the tree changes under it at exact moments, set up through
// the walk's folder-listed hook: a listed file replaced by a FIFO that a
// writer holds open, and a folder above the walk moved away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/GatherListing.h"
#include "tests/support/TempTree.h"
#include "walk/FileListing.h"
#include "walk/WalkSeams.h"

namespace {

const ListingSelection kAll = ListingSelection::Everything();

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

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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
      listing = GatherLibraryFiles(tree.Path(), kAll, nullptr, tuning);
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

// The folders moved when the deepest folder of the tree is listed, and
// where each goes.
std::vector<std::pair<std::string, std::string>> g_moves;

void MoveFolders(const std::string& path) {
  if (!EndsWith(path, "/L")) return;
  for (const auto& [from, to] : g_moves) {
    EXPECT_EQ(std::rename(from.c_str(), to.c_str()), 0) << from;
  }
}

// A chain deeper than the folders the walk keeps open, with a file after
// the chain's folder at every level: the folders above the moved one are
// open again only by what the walk remembers of them.
class MovedAboveTheWalk : public testing::Test {
 protected:
  void SetUp() override {
    std::string path;
    for (size_t at = 0; (at = kChain.find('/', at + 1)) != std::string::npos;) {
      path = kChain.substr(0, at);
      tree_.AddFile(path + "/z" + path.substr(path.rfind('/') + 1) + ".h");
    }
    tree_.AddFile(kChain + "/deep.h");
    tree_.AddFile("crt/zzz.h");
  }
  std::vector<std::string> ListWhileMoving(
      const std::vector<std::pair<std::string, std::string>>& moves) {
    g_moves = moves;
    HookScope hook(MoveFolders);
    listing_ = GatherLibraryFiles(tree_.Path(), kAll);
    std::vector<std::string> names;
    for (const ListedFile& file : listing_.files) names.push_back(file.name);
    return names;
  }

  const std::string kChain = "crt/A/B/C/D/E/F/G/H/I/J/K/L";
  TempTree tree_, away_;
  FileListing listing_;
};

bool Holds(const std::vector<std::string>& names, const char* name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(MovedAboveTheWalk, LosesNoLaterRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"crt/A/B/C/D", ""},              // out of the tree
      {"crt/A/B/C/D", "crt/A/B/C/D0"},  // beside itself, already passed
      {"crt/A/B/C/D/E", "crt/A/E9"},    // up, among later items
  };
  for (const auto& [moved, to] : cases) {
    SCOPED_TRACE(std::string(moved) + " to " + to);
    SetUp();
    const std::string target = *to ? tree_.Path(to) : away_.Path(moved + 4);
    std::filesystem::create_directories(
        std::filesystem::path(target).parent_path());
    const auto names = ListWhileMoving({{tree_.Path(moved), target}});
    // Every row after the move that the walk could still reach: those of
    // the folders above the moved one.
    for (const char* name : {"zA.h", "zB.h", "zC.h", "zcrt.h", "zzz.h"}) {
      EXPECT_TRUE(Holds(names, name)) << name;
    }
    EXPECT_TRUE(listing_.problems.empty())
        << listing_.problems.front().path << ": "
        << ProblemReason(listing_.problems.front());
    std::filesystem::remove_all(tree_.Path("crt"));
    std::filesystem::remove_all(away_.Path("A"));
  }
}

// The way back through the names is gone too: one problem names the
// highest folder whose rest was not listed, and the walk goes on above it.
TEST_F(MovedAboveTheWalk, NamesTheSubtreeItCannotReachAgain) {
  const auto names =
      ListWhileMoving({{tree_.Path("crt/A/B/C/D"), away_.Path("D")},
                       {tree_.Path("crt/A/B"), tree_.Path("crt/A/B2")}});
  EXPECT_FALSE(Holds(names, "zB.h"));
  EXPECT_FALSE(Holds(names, "zC.h"));
  for (const char* name : {"deep.h", "zD.h", "zA.h", "zcrt.h", "zzz.h"}) {
    EXPECT_TRUE(Holds(names, name)) << name;
  }
  ASSERT_EQ(listing_.problems.size(), 1u);
  EXPECT_EQ(listing_.problems[0].path, tree_.Path("crt/A/B"));
}

}  // namespace
