// The walk's listing: the same rows as the oracle walk for every selection,
// on one reader or two, and what it reports and survives that the oracle
// walk cannot (unreadable items, deep trees, long paths).
#include "walk/FileListing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/FolderEnum.h"
#include "string/LibString.h"
#include "tests/support/GatherListing.h"
#include "tests/support/ReferenceWalk.h"
#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"
#include "text/FileVersion.h"

namespace {

// One row as text: "entry|name|version|time|size".
std::string RowText(const std::string& entry, const std::string& name,
                    const std::string& version, uint64_t time, uint64_t size) {
  return entry + "|" + name + "|" + version + "|" + std::to_string(time) + "|" +
         std::to_string(size);
}

std::vector<std::string> RowsOf(const FileListing& listing) {
  std::vector<std::string> rows;
  for (const ListedFile& file : listing.files) {
    rows.push_back(RowText(file.entryPath, file.name, file.version,
                           file.lastWriteTime, file.size));
  }
  return rows;
}

// The rows the oracle walk gives for the selector indexes and texts.
std::vector<std::string> ReferenceRows(const std::string& root, int category,
                                       const char* categoryText, int entry,
                                       const char* entryText) {
  std::vector<std::string> rows;
  ReferenceWalk walk(root, category, categoryText, entry, entryText);
  for (const ReferenceRow& row : walk.Rows()) {
    LibString version;
    LibString title;
    GetFileVersion(row.filePath.c_str(), version, title);
    rows.push_back(RowText(row.entryPath, row.file.name, version.GetText(),
                           row.file.lastWriteTime, row.file.size));
  }
  return rows;
}

// One and two reading threads (the second from the first file on), each
// reading file by file, in batches, or the way its first batches measure as
// cheaper.
const ListingTuning kTunings[] = {
    {1, FileReading::kPlain},      {2, FileReading::kPlain, 0},
    {1, FileReading::kBatched},    {2, FileReading::kBatched, 0},
    {2, FileReading::kMeasured, 0}};

std::string TuningName(const ListingTuning& tuning) {
  const char* reading = tuning.reading == FileReading::kPlain     ? "plain"
                        : tuning.reading == FileReading::kBatched ? "batched"
                                                                  : "measured";
  return std::to_string(tuning.readers) + " readers, " + reading;
}

class FileListingTest : public testing::Test {
 protected:
  void SetUp() override {
    // clang-format off
    for (const char* file :
         {"StdTarn.h", ".h", "readme.txt", ".svn/entries.h", "_private/p.h",
          "_private/deep/q.dsw", "_x/Sub/r.c", "api/Win/win.h", "api/Win/.clw",
          "Crt/Sub/impostor.h", "crt/crt.h", "crt/Sub/Foo.CPP",
          "crt/Sub/Deeper/x.RC", "crt/time/clock.c", "crt/alpha/notes.txt",
          "crtx/Sub/y.h", "cr/t/z.h", "lib/tools.LIB", "mfc/Frame/frame.dsp",
          "mfc/Frame/Deep/er/d.h"}) {
      // clang-format on
      tree_.AddFile(file, std::string("#define VERSION_") + "X \"1\"\n");
    }
    tree_.AddFile("crt/Sub/Sub.h", "VERSION_SUB\r\n \"2.5\\\r\nb\"");
    tree_.AddFile("crt/Sub/Long.h",
                  "VERSION_LONG \"" + std::string(40, 'v') + "\"");
    // Past the first read of a batch: the rest is read file by file.
    tree_.AddFile("crt/Sub/Deeper/Big.h",
                  std::string(100000, ' ') + "VERSION_BIG \"3\"");
    tree_.AddLink("crt/Sub/loop", "..");        // a link to a folder
    tree_.AddLink("crt/Sub/alias.h", "Sub.h");  // a link to a file
    tree_.AddLink("crt/Sub/gone.h", "missing.h");
    ASSERT_EQ(mkfifo(tree_.Path("crt/fifo.h").c_str(), 0644), 0);
  }

  TempTree tree_;
};

TEST_F(FileListingTest, SameRowsAsTheOracleWalkForEverySelection) {
  using S = ListingSelection;
  struct Case {
    int category;  // the selectors as the dialog keeps them
    const char* categoryText;
    int entry;
    const char* entryText;
    ListingSelection selection;  // the folders they resolve to
  } cases[] = {
      // clang-format off
      {0, "<all>", 0, "<all>", S::Everything()},
      {0, "<all>", 1, "<root>", S::RootFiles()},
      {0, "<all>", 2, "crt\\Sub", S::Entry("crt", "Sub", false)},
      {0, "<all>", 3, "mfc\\Frame", S::Entry("mfc", "Frame", false)},
      {1, "<root>", 0, "<all>", S::RootFiles()},
      {2, "crt", 0, "<all>", S::Category("crt")},
      {2, "crt", 1, "Sub", S::Entry("crt", "Sub")},
      {2, "crt", 2, "time", S::Entry("crt", "time")},
      {2, "crt", 1, "sub", S::Entry("crt", "sub")},
      {2, "crt", -1, "ignored", S::Category("crt")},
      {3, "api", 1, "Win", S::Entry("api", "Win")},
      {4, "mfc", 0, "<all>", S::Category("mfc")},
      {4, "mfc", 1, "Frame", S::Entry("mfc", "Frame")},
      {5, "lib", 0, "<all>", S::Category("lib")},
      {2, "", 0, "<all>", S::Category("")},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " " << c.categoryText
                                    << " / " << c.entry << " " << c.entryText);
    std::vector<std::string> expected = ReferenceRows(
        tree_.Path(), c.category, c.categoryText, c.entry, c.entryText);
    for (const ListingTuning& tuning : kTunings) {
      SCOPED_TRACE(TuningName(tuning));
      ListingControl control;
      FileListing listing =
          GatherLibraryFiles(tree_.Path(), c.selection, &control, tuning);
      EXPECT_EQ(RowsOf(listing), expected);
      EXPECT_TRUE(listing.problems.empty());
      EXPECT_FALSE(listing.cancelled);
      EXPECT_EQ(control.filesFound.load(), listing.files.size());
    }
  }
  // The fixture really has versions and links to read.
  FileListing all = GatherLibraryFiles(tree_.Path(), ListingSelection::Entry("crt", "Sub"));
  // alias.h Deeper\Big.h Deeper\x.RC Foo.CPP Long.h Sub.h
  ASSERT_EQ(all.files.size(), 6u);
  EXPECT_EQ(all.files[0].name, "alias.h");
  EXPECT_EQ(all.files[0].version, "");  // its key is VERSION_ALIAS
  EXPECT_EQ(all.files[0].size, all.files[5].size);
  EXPECT_EQ(all.files[1].version, "3");
  EXPECT_EQ(all.files[4].version, std::string(40, 'v'));
  EXPECT_EQ(all.files[5].version, "2.5b");
}

TEST_F(FileListingTest, ManyFilesOnTwoReadersKeepTheWalkOrder) {
  // Enough files in enough folders that both readers take batches.
  for (int folder = 0; folder < 20; ++folder) {
    for (int file = 0; file < 70; ++file) {
      std::string name = "F" + std::to_string(file);
      tree_.AddFile("api/E" + std::to_string(folder) + "/" + name + ".h",
                    "VERSION_" + name + " \"" + std::to_string(file) + "\"");
    }
  }
  const ListingSelection all = ListingSelection::Everything();
  std::vector<std::string> expected =
      ReferenceRows(tree_.Path(), 0, "<all>", 0, "<all>");
  for (const ListingTuning& tuning : kTunings) {
    EXPECT_EQ(RowsOf(GatherLibraryFiles(tree_.Path(), all, nullptr, tuning)),
              expected);
  }
  EXPECT_EQ(RowsOf(GatherLibraryFiles(tree_.Path(), all, nullptr,
                                    {3, FileReading::kBatched, 0})),
            expected);
}

TEST_F(FileListingTest, ReportsUnreadableFoldersAndFilesOnce) {
  tree_.AddFile("crt/locked/hidden.h");
  tree_.AddFile("crt/Sub/secret.h", "VERSION_SECRET \"9\"");
  ASSERT_EQ(chmod(tree_.Path("crt/locked").c_str(), 0), 0);
  ASSERT_EQ(chmod(tree_.Path("crt/Sub/secret.h").c_str(), 0), 0);
  const std::string root = tree_.Path();
  for (const ListingTuning& tuning : kTunings) {
    int outcome = RunUnprivileged([&root, &tuning] {
      FileListing listing =
          GatherLibraryFiles(root, ListingSelection::Category("crt"), nullptr, tuning);
      if (listing.problems.size() != 2) return 1;
      // In walk order: crt/locked sorts before crt/Sub.
      if (listing.problems[0].path != root + "/crt/locked" ||
          listing.problems[0].error != EACCES) {
        return 2;
      }
      if (listing.problems[1].path != root + "/crt/Sub/secret.h" ||
          listing.problems[1].error != EACCES) {
        return 3;
      }
      // The unreadable file keeps its row, with its size and no version.
      for (const ListedFile& file : listing.files) {
        if (file.name == "secret.h") {
          return file.version.empty() && file.size == 18 ? 0 : 4;
        }
      }
      return 5;
    });
    EXPECT_EQ(outcome, 0) << TuningName(tuning);
  }
}

// A folder that can be listed but not searched, as an ordinary user: its
// files are known by name only. Their rows show nothing made up (no
// 1601 date, no size 0 taken for a real one) and each is reported once.
TEST(FileListing, FilesThatCannotBeLookedAtKeepEmptyCells) {
  TempTree tree;
  tree.AddFile("crt/listable/a.h", "VERSION_A \"1\"");
  tree.AddFile("crt/listable/b.h", "VERSION_B \"2\"");
  ASSERT_EQ(chmod(tree.Path("crt/listable").c_str(), 0444), 0);
  const std::string root = tree.Path();
  for (const ListingTuning& tuning : kTunings) {
    int outcome = RunUnprivileged([&root, &tuning] {
      FileListing listing =
          GatherLibraryFiles(root, ListingSelection::Category("crt"), nullptr, tuning);
      if (listing.files.size() != 2 || listing.problems.size() != 2) return 1;
      for (size_t i = 0; i < 2; ++i) {
        const ListedFile& file = listing.files[i];
        if (file.statKnown || file.lastWriteTime != FILE_TIME_INVALID ||
            file.size != 0 || !file.version.empty()) {
          return 2;
        }
        if (listing.problems[i].path !=
                root + "/crt/listable/" + file.name ||
            listing.problems[i].error != EACCES) {
          return 3;
        }
      }
      return 0;
    });
    EXPECT_EQ(outcome, 0) << TuningName(tuning);
  }
}

// "\" separates the folders of a library path, so a name holding one is
// ambiguous there: a file keeps its row under its own name; a folder is
// reported, once, and not entered.
TEST(FileListing, NamesHoldingABackslash) {
  TempTree tree;
  tree.AddFile("crt/X/a\\b.h", "VERSION_A\\B \"1\"");
  tree.AddFile("crt/X/ok.h");
  tree.AddFile("crt/Y\\Z/in.h");
  for (const ListingTuning& tuning : kTunings) {
    SCOPED_TRACE(TuningName(tuning));
    FileListing listing =
        GatherLibraryFiles(tree.Path(), ListingSelection::Category("crt"), nullptr, tuning);
    ASSERT_EQ(listing.files.size(), 2u);
    EXPECT_EQ(listing.files[0].entryPath, "X");
    EXPECT_EQ(listing.files[0].name, "a\\b.h");
    EXPECT_EQ(listing.files[0].version, "1");
    EXPECT_EQ(listing.files[1].name, "ok.h");
    ASSERT_EQ(listing.problems.size(), 1u);
    EXPECT_EQ(listing.problems[0].path, tree.Path("crt/Y\\Z"));
    EXPECT_EQ(listing.problems[0].kind, ProblemKind::kNameHoldsBackslash);
    EXPECT_STREQ(ProblemVerb(listing.problems[0]), "list");
    EXPECT_EQ(ProblemReason(listing.problems[0]), "its name contains '\\'");
  }
}

TEST(FileListing, IncludeFolderIsTakenAsGiven) {
  TempTree tree;
  tree.AddFile("x\\y/crt/back.h");  // a folder whose name holds "\"
  tree.AddFile("x/y/crt/slash.h");
  FileListing listing =
      GatherLibraryFiles(tree.Path("x\\y"), ListingSelection::Category("crt"));
  ASSERT_EQ(listing.files.size(), 1u);
  EXPECT_EQ(listing.files[0].name, "back.h");

  FileListing missing =
      GatherLibraryFiles(tree.Path("none"), ListingSelection::Everything());
  EXPECT_TRUE(missing.files.empty());
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(missing.problems[0].path, tree.Path("none"));
  EXPECT_EQ(missing.problems[0].error, ENOENT);
}

// Creates `depth` nested folders named `name` below `root` with a file
// `leaf` at the bottom, working relative to descriptors since the full path
// may exceed what a single path may hold.
void MakeDeepTree(const std::string& root, const std::string& name, int depth,
                  const std::string& leaf) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  for (int level = 0; level < depth; ++level) {
    ASSERT_EQ(mkdirat(fd, name.c_str(), 0755), 0) << level;
    int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    ASSERT_GE(sub, 0);
    fd = sub;
  }
  int file = openat(fd, leaf.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(file, 0);
  ASSERT_EQ(write(file, "VERSION_DEEP \"7\"", 16), 16);
  close(file);
  close(fd);
}

// Removes what MakeDeepTree made, from the bottom up through "..".
void RemoveDeepTree(const std::string& root, const std::string& name, int depth,
                    const std::string& leaf) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; level < depth && fd >= 0; ++level) {
    int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = sub;
  }
  if (fd < 0) return;
  unlinkat(fd, leaf.c_str(), 0);
  for (int level = 0; level < depth; ++level) {
    int parent = openat(fd, "..", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = parent;
    if (fd < 0) return;
    unlinkat(fd, name.c_str(), AT_REMOVEDIR);
  }
  close(fd);
}

TEST(FileListing, DeepTreesAndLongPaths) {
  TempTree tree;
  tree.AddFolder("lib");
  MakeDeepTree(tree.Path("lib"), "d", 2100, "deep.h");  // below ~2,040 levels
  tree.AddFolder("api");
  MakeDeepTree(tree.Path("api"), std::string(250, 'n'), 17,
               "deep.h");  // 4,290+
  FileListing listing = GatherLibraryFiles(tree.Path(), ListingSelection::Everything());
  RemoveDeepTree(tree.Path("lib"), "d", 2100, "deep.h");
  RemoveDeepTree(tree.Path("api"), std::string(250, 'n'), 17, "deep.h");
  ASSERT_EQ(listing.files.size(), 2u);
  EXPECT_TRUE(listing.problems.empty());
  EXPECT_EQ(listing.files[0].version, "7");
  EXPECT_EQ(listing.files[0].entryPath.size(), 3 + 17 * 251);
  EXPECT_EQ(listing.files[1].version, "7");
  EXPECT_EQ(listing.files[1].entryPath.size(), 3 + 2100 * 2);
}

TEST(FileListing, StopsWhenAskedTo) {
  TempTree tree;
  for (int i = 0; i < 50; ++i)
    tree.AddFile("crt/E/f" + std::to_string(i) + ".h");
  ListingControl control;
  control.cancel = true;
  FileListing listing =
      GatherLibraryFiles(tree.Path(), ListingSelection::Category("crt"), &control);
  EXPECT_TRUE(listing.cancelled);
  EXPECT_TRUE(listing.files.empty());
}

// The rows reach the taker while the walk goes on (on one reader, where
// that does not hang on timing), in the order and with the problems
// GatherLibraryFiles gives; a cancel from the taker still hands over every
// row found until then.
TEST(FileListing, HandsRowsOverAsTheyAreRead) {
  TempTree tree;
  for (const char* folder : {"crt/A", "crt/B", "crt/C"}) {
    for (int i = 0; i < 40; ++i) {
      tree.AddFile(std::string(folder) + "/f" + std::to_string(i) + ".h",
                   "VERSION_F \"" + std::to_string(i) + "\"");
    }
  }
  tree.AddFile("crt/B/a\\b/skipped.h");  // a folder that is not entered
  const ListingSelection all = ListingSelection::Category("crt");
  const FileListing expected = GatherLibraryFiles(tree.Path(), all);
  ASSERT_EQ(expected.files.size(), 120u);
  for (const ListingTuning& tuning : kTunings) {
    SCOPED_TRACE(TuningName(tuning));
    ListingControl control;
    FileListing taken;
    size_t foundAtFirstRun = 0;
    FileListing outcome = ListLibraryFilesTo(
        tree.Path(), all,
        [&](std::span<ListedFile> rows) {
          if (taken.files.empty()) foundAtFirstRun = control.filesFound;
          taken.files.insert(taken.files.end(), rows.begin(), rows.end());
        },
        &control, tuning);
    EXPECT_TRUE(outcome.files.empty());
    EXPECT_EQ(RowsOf(taken), RowsOf(expected));
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems[0].path, tree.Path("crt/B/a\\b"));
    if (tuning.readers == 1) {
      EXPECT_LT(foundAtFirstRun, 120u);
    }

    ListingControl stop;
    size_t rowsTaken = 0;
    FileListing cancelled = ListLibraryFilesTo(
        tree.Path(), all,
        [&](std::span<ListedFile> rows) {
          rowsTaken += rows.size();
          stop.cancel = true;
        },
        &stop, tuning);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(rowsTaken, stop.filesFound.load());
    if (tuning.readers == 1) {
      EXPECT_LT(rowsTaken, 120u);
    }
  }
}

}  // namespace
