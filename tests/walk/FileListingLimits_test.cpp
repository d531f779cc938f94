// GatherLibraryFiles under the limits of an unlucky system: few descriptors,
// no further threads, a tree deeper than any stack, files whose size shows
// as 0. Each limit is set in a child process, so the test program itself
// keeps its own; a limit the machine cannot set skips its test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/GatherListing.h"
#include "tests/support/TempTree.h"
#include "walk/FileListing.h"

namespace {

constexpr int kSkip = 77;  // a child's exit status: the limit cannot be set

std::vector<std::string> RowsOf(const FileListing& listing) {
  std::vector<std::string> rows;
  for (const ListedFile& file : listing.files) {
    rows.push_back(file.entryPath + "|" + file.name + "|" + file.version + "|" +
                   std::to_string(file.size));
  }
  return rows;
}

// Runs body() in a child process and returns its exit status (-1 when it
// did not exit normally: a crash or an abort).
template <typename Body>
int RunInChild(Body body) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(body());
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

const ListingTuning kTwoReaders[] = {{2, FileReading::kPlain, 0},
                                     {2, FileReading::kMeasured, 0}};

// 300 folders with one file each: a reader thread that falls behind leaves
// many folders waiting to be read.
class ManyFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 300; ++i) {
      const std::string name = "F" + std::to_string(i);
      tree_.AddFile("crt/D" + std::to_string(1000 + i) + "/" + name + ".h",
                    "VERSION_" + name + " \"" + std::to_string(i) + "\"");
    }
    expected_ = RowsOf(GatherLibraryFiles(tree_.Path(), kAll));
    ASSERT_EQ(expected_.size(), 300u);
  }
  const ListingSelection kAll = ListingSelection::Everything();
  TempTree tree_;
  std::vector<std::string> expected_;
};

TEST_F(ManyFoldersTest, EveryRowUnderATightDescriptorLimit) {
  for (rlim_t limit : {6, 8, 10, 16}) {
    for (const ListingTuning& tuning : kTwoReaders) {
      int outcome = RunInChild([&] {
        struct rlimit tight = {limit, limit};
        if (setrlimit(RLIMIT_NOFILE, &tight) != 0) return kSkip;
        FileListing listing = GatherLibraryFiles(tree_.Path(), kAll, nullptr,
                                               tuning);
        if (!listing.problems.empty()) return 1;
        return RowsOf(listing) == expected_ ? 0 : 2;
      });
      if (outcome == kSkip) GTEST_SKIP() << "cannot lower RLIMIT_NOFILE";
      EXPECT_EQ(outcome, 0) << "limit " << limit << ", reading "
                            << static_cast<int>(tuning.reading);
    }
  }
}

TEST_F(ManyFoldersTest, ARefusedReaderThreadLeavesTheWalkToReadAlone) {
  int outcome = RunInChild([&] {
    // RLIMIT_NPROC binds only users other than root.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      return kSkip;
    }
    struct rlimit none = {0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) return kSkip;
    try {
      std::thread([] {}).join();
      return kSkip;  // threads are still allowed here
    } catch (const std::system_error&) {
    }
    FileListing listing =
        GatherLibraryFiles(tree_.Path(), kAll, nullptr, {2, FileReading::kPlain});
    if (!listing.problems.empty()) return 1;
    return RowsOf(listing) == expected_ ? 0 : 2;
  });
  if (outcome == kSkip) GTEST_SKIP() << "threads cannot be refused here";
  EXPECT_EQ(outcome, 0);
}

// Creates `depth` nested folders "d" below `root` with a file at the
// bottom, relative to descriptors (the full path outgrows any one path).
void MakeDeepTree(const std::string& root, int depth) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  for (int level = 0; level < depth; ++level) {
    ASSERT_EQ(mkdirat(fd, "d", 0755), 0) << level;
    int sub = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    ASSERT_GE(sub, 0);
    fd = sub;
  }
  int file = openat(fd, "deep.h", O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(file, 0);
  ASSERT_EQ(write(file, "VERSION_DEEP \"7\"", 16), 16);
  close(file);
  close(fd);
}

// Removes what MakeDeepTree made, from the bottom up through "..".
void RemoveDeepTree(const std::string& root, int depth) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; level < depth && fd >= 0; ++level) {
    int sub = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = sub;
  }
  if (fd < 0) return;
  unlinkat(fd, "deep.h", 0);
  for (int level = 0; level < depth; ++level) {
    int parent = openat(fd, "..", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = parent;
    if (fd < 0) return;
    unlinkat(fd, "d", AT_REMOVEDIR);
  }
  close(fd);
}

struct DeepScan {
  std::string root;
  FileListing listing;
};

void* ScanDeep(void* scan) {
  auto* deep = static_cast<DeepScan*>(scan);
  deep->listing = GatherLibraryFiles(deep->root, ListingSelection::Everything());
  return nullptr;
}

// A tree made in memory where the machine has a memory file system: 16,000
// folders made and removed on a journalled disk take far longer than the
// walk.
class MemoryTree {
 public:
  MemoryTree() {
    const char* old = getenv("TEST_TMPDIR");
    if (old) saved_ = old;
    if (access("/dev/shm", W_OK) == 0) setenv("TEST_TMPDIR", "/dev/shm", 1);
    tree_.emplace();
    if (old) {
      setenv("TEST_TMPDIR", saved_.c_str(), 1);
    } else {
      unsetenv("TEST_TMPDIR");
    }
  }
  TempTree& operator*() { return *tree_; }

 private:
  std::string saved_;
  std::optional<TempTree> tree_;
};

TEST(FileListingLimits, SixteenThousandLevelsOnASmallStack) {
  constexpr int kDepth = 16000;
  MemoryTree memory;
  TempTree& tree = *memory;
  tree.AddFolder("lib");
  MakeDeepTree(tree.Path("lib"), kDepth);
  DeepScan scan{tree.Path(), {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, ScanDeep, &scan), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  RemoveDeepTree(tree.Path("lib"), kDepth);
  ASSERT_EQ(scan.listing.files.size(), 1u);
  EXPECT_TRUE(scan.listing.problems.empty());
  EXPECT_EQ(scan.listing.files[0].version, "7");
  EXPECT_EQ(scan.listing.files[0].entryPath.size(), 3u + kDepth * 2);
}

// A file whose size shows as 0 but which has text, as in /proc: the
// thread name of this process, read through a link, is made to hold a
// version definition.
TEST(FileListingLimits, AFileOfSizeZeroIsReadToItsEnd) {
  char oldName[17] = {};
  ASSERT_EQ(prctl(PR_GET_NAME, oldName), 0);
  ASSERT_EQ(prctl(PR_SET_NAME, "VERSION_C \"7\""), 0);
  TempTree tree;
  tree.AddFolder("crt");
  tree.AddLink("crt/c.h", "/proc/self/comm");
  const ListingTuning tunings[] = {
      {1, FileReading::kPlain}, {1, FileReading::kBatched},
      {2, FileReading::kPlain, 0}, {2, FileReading::kBatched, 0}};
  for (const ListingTuning& tuning : tunings) {
    FileListing listing =
        GatherLibraryFiles(tree.Path(), ListingSelection::Category("crt"), nullptr, tuning);
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].size, 0u);
    EXPECT_EQ(listing.files[0].version, "7")
        << tuning.readers << " " << static_cast<int>(tuning.reading);
  }
  prctl(PR_SET_NAME, oldName);
}

}  // namespace
