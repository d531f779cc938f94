// PlatformFile on Linux fixtures: links, FIFOs and a device that refuses
// writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/FileIO.h"
#include "tests/support/TempTree.h"

TEST(FileIOPosix, ReadsThroughALinkToAFile) {
  TempTree tree;
  tree.AddFile("plain.txt", "abc");
  ASSERT_TRUE(tree.AddLink("link", tree.Path("plain.txt")));
  PlatformFile file;
  ASSERT_TRUE(file.OpenForReading(tree.Path("link").c_str()));
  EXPECT_EQ(file.GetSize(), 3);
}

TEST(FileIOPosix, RefusesFifosAndDanglingLinksWithoutBlocking) {
  TempTree tree;
  // A FIFO without a writer would block a plain open; it must be refused.
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0600), 0);
  ASSERT_TRUE(tree.AddLink("dangling", "missing"));
  for (const char* name : {"fifo", "dangling"}) {
    SCOPED_TRACE(name);
    PlatformFile file;
    EXPECT_FALSE(file.OpenForReading(tree.Path(name).c_str()));
  }
}

TEST(FileIOPosix, AFullDeviceFailsTheWrite) {
  PlatformFile full;
  ASSERT_TRUE(full.OpenForWriting("/dev/full"));
  EXPECT_FALSE(full.WriteExact("x", 1));
}
