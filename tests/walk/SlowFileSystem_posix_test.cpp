// The listing on a slow file system, the bench's FUSE pass-through
// (bench/latency_fs) whose every operation waits: the rows come out as from
// the local tree, whatever threads read folders and files ahead; and when
// the file server disappears under a running listing (its process killed,
// so every later operation fails with ENOTCONN) the listing ends, with the
// rows found so far and one problem per item it could not read. Needs
// /dev/fuse, the right to mount and latency_fs built beside the tests;
// skipped otherwise.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/SystemInfo.h"
#include "tests/support/GatherListing.h"
#include "tests/support/TempTree.h"
#include "walk/FileListing.h"

namespace {

using namespace std::chrono_literals;

// The FUSE pass-through of the bench, from the build folder of this test.
std::string LatencyFsPath() {
  std::string program = RunningProgramPath();
  program.resize(program.rfind('/'));
  return program + "/../bench/latency_fs";
}

bool IsMounted(const std::string& mountPoint) {
  struct stat inside, above;
  return stat(mountPoint.c_str(), &inside) == 0 &&
         stat((mountPoint + "/..").c_str(), &above) == 0 &&
         inside.st_dev != above.st_dev;
}

// Serves `source` at `mountPoint` with every operation delayed; the
// server's process id, or -1 when it cannot be mounted here.
pid_t MountSlow(const std::string& source, const std::string& mountPoint,
                const char* delayMicroseconds) {
  const std::string tool = LatencyFsPath();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    execl(tool.c_str(), tool.c_str(), source.c_str(), mountPoint.c_str(),
          delayMicroseconds, "-f", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 100; ++i) {
    if (IsMounted(mountPoint)) return child;
    if (waitpid(child, nullptr, WNOHANG) == child) return -1;
    std::this_thread::sleep_for(50ms);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

bool CanMount() {
  return access("/dev/fuse", R_OK | W_OK) == 0 &&
         access(LatencyFsPath().c_str(), X_OK) == 0;
}

std::vector<std::string> RowsOf(const FileListing& listing) {
  std::vector<std::string> rows;
  for (const ListedFile& file : listing.files) {
    rows.push_back(file.entryPath + "|" + file.name + "|" + file.version + "|" +
                   std::to_string(file.size) + "|" +
                   std::to_string(file.lastWriteTime));
  }
  return rows;
}

// Folders at three levels, so that sub-folders are listed ahead, and
// enough files for the reading threads to grow.
TEST(SlowFileSystem, RowsAsFromTheLocalTree) {
  if (!CanMount()) GTEST_SKIP() << "no /dev/fuse, or latency_fs not built";
  TempTree tree, mount;
  for (int entry = 0; entry < 6; ++entry) {
    const std::string folder = "crt/E" + std::to_string(entry);
    for (int sub = 0; sub < 4; ++sub) {
      for (int file = 0; file < 12; ++file) {
        tree.AddFile(folder + "/S" + std::to_string(sub) + "/F" +
                         std::to_string(file) + ".h",
                     "VERSION_F" + std::to_string(file) + " \"" +
                         std::to_string(entry * 100 + sub) + "\"");
      }
    }
    tree.AddFile(folder + "/top.h", "x");
  }
  const pid_t server = MountSlow(tree.Path(), mount.Path(), "1000");
  if (server < 0) GTEST_SKIP() << "cannot mount through FUSE here";
  const ListingSelection all = ListingSelection::Everything();
  const FileListing slow = GatherLibraryFiles(mount.Path(), all);
  umount2(mount.Path().c_str(), MNT_DETACH);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  const FileListing local = GatherLibraryFiles(tree.Path(), all);
  EXPECT_EQ(RowsOf(slow), RowsOf(local));
  EXPECT_EQ(slow.files.size(), 6u * (4 * 12 + 1));
  EXPECT_TRUE(slow.problems.empty());
}

TEST(SlowFileSystem, AServerGoneEndsTheListingWithTheRowsFoundSoFar) {
  if (!CanMount()) GTEST_SKIP() << "no /dev/fuse, or latency_fs not built";
  TempTree tree;
  for (int folder = 0; folder < 10; ++folder) {
    for (int file = 0; file < 30; ++file) {
      tree.AddFile(
          "crt/D" + std::to_string(folder) + "/F" + std::to_string(file) + ".h",
          "VERSION_F" + std::to_string(file) + " \"1\"");
    }
  }
  TempTree mount;
  const pid_t server = MountSlow(tree.Path(), mount.Path(), "2000");
  if (server < 0) GTEST_SKIP() << "cannot mount through FUSE here";

  ListingControl control;
  auto listing = std::async(std::launch::async, [&] {
    return GatherLibraryFiles(mount.Path(), ListingSelection::Everything(), &control);
  });
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (control.filesFound.load() < 20 &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(5ms);
  }
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  const bool ended = listing.wait_for(60s) == std::future_status::ready;
  if (!ended) control.cancel = true;
  umount2(mount.Path().c_str(), MNT_DETACH);
  ASSERT_TRUE(ended) << "the listing hangs on a dead server";

  const FileListing outcome = listing.get();
  EXPECT_GE(outcome.files.size(), 20u);
  EXPECT_LT(outcome.files.size(), 300u);
  ASSERT_FALSE(outcome.problems.empty());
  std::set<std::string> paths;
  for (const ReadProblem& problem : outcome.problems) {
    EXPECT_TRUE(paths.insert(problem.path).second) << "twice: " << problem.path;
    EXPECT_TRUE(problem.error == ENOTCONN || problem.error == EIO ||
                problem.error == ECONNABORTED)
        << problem.path << ": " << ProblemReason(problem);
  }
}

}  // namespace
