// The include folder the user names is listed even when it is a reparse
// point: a folder link, a junction, a volume mounted there. Wine shows
// every mount point of its host that way, so under Wine the test lists the
// host's /dev/shm (a tmpfs mount point) where Windows refuses a link.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tests/support/GatherListing.h"
#include "walk/FileListing.h"

namespace {

namespace fs = std::filesystem;

bool IsReparsePoint(const fs::path& folder) {
  const DWORD attributes = GetFileAttributesW(folder.wstring().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A writable folder that is a reparse point, "" where there is none.
fs::path LinkedFolder(const fs::path& base) {
  fs::create_directories(base / "library");
  const fs::path link = base / "share";
  if (CreateSymbolicLinkW(link.wstring().c_str(),
                          (base / "library").wstring().c_str(),
                          SYMBOLIC_LINK_FLAG_DIRECTORY |
                              SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      IsReparsePoint(link)) {
    return link;
  }
  const fs::path hostMount = "Z:\\dev\\shm";
  return IsReparsePoint(hostMount) ? hostMount : fs::path();
}

TEST(LinkedRoot, IsListed) {
  std::random_device random;
  const std::string unique = "tarn_linked_" + std::to_string(random());
  const fs::path base = fs::temp_directory_path() / unique;
  const fs::path root = LinkedFolder(base);
  if (root.empty()) {
    fs::remove_all(base);
    GTEST_SKIP() << "no folder that is a reparse point here";
  }
  fs::create_directories(root / unique);
  std::ofstream(root / unique / "a.h", std::ios::binary)
      << "#define VERSION_A \"1.2\"\n";
  const FileListing listing =
      GatherLibraryFiles(root.string(), ListingSelection::Everything(), nullptr,
                         {1, FileReading::kPlain, 0});
  EXPECT_TRUE(listing.problems.empty())
      << listing.problems[0].path << ": " << listing.problems[0].error;
  const auto ours = std::find_if(
      listing.files.begin(), listing.files.end(), [&](const ListedFile& row) {
        return row.name == "a.h" && row.entryPath == unique;
      });
  ASSERT_NE(ours, listing.files.end());
  EXPECT_EQ(ours->version, "1.2");
  std::error_code ignored;
  fs::remove_all(root / unique, ignored);
  fs::remove(base / "share", ignored);
  fs::remove_all(base, ignored);
}

}  // namespace
