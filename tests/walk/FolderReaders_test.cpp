// The walk's folder and file readers on the platform they are built for:
// the same rows, in the same order, from the same tree on every system
// (the Windows build runs this under Wine), with non-ASCII names and paths
// longer than the classic 260-character limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/GatherListing.h"
#include "walk/FileListing.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own below the system's temporary folder, removed at the
// end; paths are UTF-8 on every system.
class Scratch {
 public:
  Scratch() {
    std::random_device random;
    root_ = fs::temp_directory_path() /
            ("tarn_readers_" + std::to_string(random()));
    fs::create_directories(root_);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void AddFile(const std::string& relative, const std::string& text) {
    fs::path path =
        root_ / fs::path(std::u8string(relative.begin(), relative.end()));
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Root() const {
    std::u8string text = root_.u8string();
    return std::string(text.begin(), text.end());
  }

 private:
  fs::path root_;
};

std::vector<std::string> Rows(const FileListing& listing) {
  std::vector<std::string> rows;
  for (const ListedFile& file : listing.files) {
    rows.push_back(file.entryPath + "|" + file.name + "|" + file.version + "|" +
                   std::to_string(file.size) + "|" +
                   (file.statKnown ? "known" : "unknown"));
  }
  return rows;
}

TEST(FolderReaders, SameRowsOnEverySystem) {
  Scratch tree;
  tree.AddFile("StdTarn.h", "#define VERSION_STDTARN \"1.0\"\n");
  tree.AddFile("readme.txt", "VERSION_README \"no\"");
  tree.AddFile("crt/b.H", "VERSION_B \"2\"");
  tree.AddFile("crt/A.cpp", "VERSION_A\r\n \"3\"");
  tree.AddFile("crt/_c.h", std::string("x\0VERSION__C \"4\"", 17));
  tree.AddFile("crt/Sub/\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.h",  // "файл.h"
               "VERSION_\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB \"5\"");
  tree.AddFile("crt/.hidden/x.h", "VERSION_X \"6\"");
  tree.AddFile("crt/Big/big.h", std::string(20000, ' ') + "VERSION_BIG \"7\"");
  // Past 260 characters: five folders of 60 characters each.
  std::string deep = "api";
  for (int i = 0; i < 5; ++i) deep += "/" + std::string(60, 'a' + i);
  tree.AddFile(deep + "/deep.h", "VERSION_DEEP \"8\"");
  const std::string deepEntry = deep.substr(4);

  std::string deepLibrary = deepEntry;
  for (char& ch : deepLibrary) {
    if (ch == '/') ch = '\\';
  }
  // Items in name order, letter case aside: api, crt, StdTarn.h.
  const std::vector<std::string> expected = {
      "api\\" + deepLibrary + "|deep.h|8|16|known",
      "crt|_c.h||17|known",
      "crt|A.cpp|3|15|known",
      "crt|b.H|2|13|known",
      "crt\\Big|big.h|7|20015|known",
      "crt\\Sub|\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.h|5|20|known",
      "|StdTarn.h|1.0|30|known",
  };
  for (int readers : {1, 2}) {
    FileListing listing =
        GatherLibraryFiles(tree.Root(), ListingSelection::Everything(), nullptr,
                           {readers, FileReading::kPlain});
    EXPECT_EQ(Rows(listing), expected) << readers << " readers";
    EXPECT_TRUE(listing.problems.empty());
  }
}

TEST(FolderReaders, AMissingIncludeFolderIsOneProblem) {
  Scratch tree;
  const std::string missing = tree.Root() + "/none";
  FileListing listing =
      GatherLibraryFiles(missing, ListingSelection::Everything());
  EXPECT_TRUE(listing.files.empty());
  ASSERT_EQ(listing.problems.size(), 1u);
  EXPECT_EQ(listing.problems[0].path, missing);
  EXPECT_EQ(listing.problems[0].error, ENOENT);
}

}  // namespace
