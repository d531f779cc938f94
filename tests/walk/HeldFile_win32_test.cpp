// A file another program holds without sharing cannot be opened by the
// walk: its row keeps the write time and size its folder's record told,
// and the file is reported as not read.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/FolderEnum.h"
#include "tests/support/GatherListing.h"
#include "walk/FileListing.h"

namespace {

namespace fs = std::filesystem;

TEST(HeldFile, KeepsTheFolderRecordsTimeAndSize) {
  std::random_device random;
  const fs::path root =
      fs::temp_directory_path() / ("tarn_held_" + std::to_string(random()));
  fs::create_directories(root / "crt");
  const fs::path file = root / "crt" / "held.h";
  std::ofstream(file, std::ios::binary) << "VERSION_HELD \"1\"";
  HANDLE held = CreateFileW(file.wstring().c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  FileListing listing;
  for (FileReading reading : {FileReading::kPlain, FileReading::kMeasured}) {
    listing = GatherLibraryFiles(root.string(), ListingSelection::Everything(),
                                 nullptr, {1, reading, 0});
    ASSERT_EQ(listing.files.size(), 1u);
    const ListedFile& row = listing.files[0];
    EXPECT_TRUE(row.statKnown);
    EXPECT_EQ(row.size, 16u);
    EXPECT_NE(row.lastWriteTime, FILE_TIME_INVALID);
    EXPECT_EQ(row.version, "");
    ASSERT_EQ(listing.problems.size(), 1u);
    EXPECT_EQ(
        listing.problems[0].path.substr(listing.problems[0].path.size() - 6),
        "held.h");
  }
  CloseHandle(held);
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
