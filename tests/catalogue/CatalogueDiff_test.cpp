// Two releases of a small library compared: pairs of trees built here, each
// with the rows it must report, in every listing format.
#include "catalogue/CatalogueDiff.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/DiffWriter.h"
#include "tests/support/HostSystem.h"
#include "tests/support/TempTree.h"

namespace {

// A library file below crt/: its version is declared for its own name, its
// size is `size` bytes and it was last written at noon UTC on 2 January of
// `year` (the same day in every time zone near UTC).
struct TreeFile {
  std::string path;
  const char* version = "1.0";
  size_t size = 40;
  int year = 2020;
};

std::string VersionText(const std::string& path, const char* version,
                        size_t size) {
  std::string stem = std::filesystem::path(path).stem().string();
  for (char& ch : stem) ch = static_cast<char>(std::toupper(ch));
  std::string text =
      "#define VERSION_" + stem + " \"" + std::string(version) + "\"\n";
  // Trailing spaces bring the text to exactly `size` characters, so a case can change the size
  // without touching the version. `size` must not be below the length of the #define line, since
  // resize would then cut into the version.
  text.resize(size, ' ');
  return text;
}

void Build(TempTree& tree, const std::vector<TreeFile>& files) {
  using namespace std::chrono;
  for (const TreeFile& file : files) {
    const std::string relative = "crt/" + file.path;
    tree.AddFile(relative, VersionText(file.path, file.version, file.size));
    // The calendar date converts to sys_days, that is midnight UTC; the twelve hours added below
    // make it noon.
    const sys_days day = year{file.year} / January / 2;
    std::error_code ignored;
    std::filesystem::last_write_time(
        tree.Path(relative), file_clock::from_sys(sys_seconds{day} + hours{12}),
        ignored);
  }
}

// All four files take the defaults of TreeFile: version 1.0, 40 bytes, 2020. They stand in list
// order, with top.h first because it has no entry.
const std::vector<TreeFile> kBase = {
    {"top.h"}, {"alpha/a.h"}, {"alpha/b.h"}, {"beta/c.h"}};

// The list is taken by value, so kBase itself stays as it is for the next case. New files may go
// at the end, since the expected rows follow the order of the list and not the order of creation.
std::vector<TreeFile> With(std::vector<TreeFile> files,
                           const std::vector<TreeFile>& more) {
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

// Matches by the start of the path: "beta/" drops a whole folder, "alpha/a.h" a single file. A
// shorter prefix such as "alpha/a" would also take alpha/ab.h.
std::vector<TreeFile> Without(std::vector<TreeFile> files,
                              const std::string& prefix) {
  std::erase_if(files, [&](const TreeFile& file) {
    return file.path.compare(0, prefix.size(), prefix) == 0;
  });
  return files;
}

// The whole record is swapped, so fields left out of `changed` return to their defaults:
// {"alpha/b.h", "1.1"} differs from the base file by version only. A path that is not in the list
// changes nothing.
std::vector<TreeFile> Replaced(std::vector<TreeFile> files,
                               const TreeFile& changed) {
  for (TreeFile& file : files) {
    if (file.path == changed.path) file = changed;
  }
  return files;
}

// Both trees go out of scope on return, while callers read the rows afterwards, so the result must
// not depend on the files still being there. The queries set only the folder; their default
// listing covers crt/, which is why Build puts each file there and the entries read "alpha", not
// "crt\alpha".
CatalogueDiff DiffTrees(const std::vector<TreeFile>& before,
                        const std::vector<TreeFile>& after,
                        bool withUnchanged = false) {
  TempTree oldTree, newTree;
  Build(oldTree, before);
  Build(newTree, after);
  CatalogueQuery oldQuery, newQuery;
  oldQuery.includeDir = oldTree.Path();
  newQuery.includeDir = newTree.Path();
  return DiffCatalogues(oldQuery, newQuery, withUnchanged);
}

// The writer gets the rows of both lists, because a removed file has cells only in the old one and
// an added file only in the new one. Header and footer are written even without differences: in
// JSON they alone make up "[]".
std::string Written(const CatalogueDiff& diff, ListingFormat format) {
  std::string out;
  DiffWriter writer(format, diff.oldList.Rows(), diff.newList.Rows());
  writer.AppendHeader(out);
  for (const RowDifference& d : diff.differences) writer.AppendRow(out, d);
  writer.AppendFooter(out);
  return out;
}

// Compared byte for byte with what the writer puts out, so a changed column title or order must be
// repeated here.
const char kHeader[] =
    "Change\tEntry\tFile\tOld version\tNew version\tOld writed\tNew "
    "writed\tOld size\tNew size\n";

struct Case {
  const char* name;
  std::vector<TreeFile> before, after;
  const char* rows;  // the TSV lines after the header
  // False for a name holding the single byte E9, a case that runs only on hosts other than
  // Windows.
  bool windowsToo = true;
};

}  // namespace

TEST(CatalogueDiff, ReportsEachKindOfChangeInListOrder) {
  // Each row has the kind, entry and file, then old and new value side by side for version, date
  // and size; the side that does not exist stays empty. A move gives two rows, each at its own
  // place in the order, while a case-only rename within one entry gives a single row under the new
  // spelling. In "removed among kept rows" the names differ, so aa.h and ab.h count as a removal
  // and an addition.
  const Case cases[] = {
      {"identical trees", kBase, kBase, ""},
      {"added", kBase, With(kBase, {{"alpha/ab.h", "2.0"}}),
       "added\talpha\tab.h\t\t2.0\t\t02.01.2020\t\t40\n"},
      {"removed", With(kBase, {{"alpha/ab.h"}}), kBase,
       "removed\talpha\tab.h\t1.0\t\t02.01.2020\t\t40\t\n"},
      {"version changed", kBase, Replaced(kBase, {"alpha/b.h", "1.1"}),
       "changed\talpha\tb.h\t1.0\t1.1\t02.01.2020\t02.01.2020\t40\t40\n"},
      {"only the date changed", kBase,
       Replaced(kBase, {"alpha/b.h", "1.0", 40, 2021}),
       "changed\talpha\tb.h\t1.0\t1.0\t02.01.2020\t02.01.2021\t40\t40\n"},
      {"only the size changed", kBase,
       Replaced(kBase, {"alpha/b.h", "1.0", 41}),
       "changed\talpha\tb.h\t1.0\t1.0\t02.01.2020\t02.01.2020\t40\t41\n"},
      {"case-only rename", kBase,
       With(Without(kBase, "alpha/a.h"), {{"alpha/A.h"}}),
       "renamed\talpha\tA.h\t1.0\t1.0\t02.01.2020\t02.01.2020\t40\t40\n"},
      {"moved to another entry", kBase,
       With(Without(kBase, "alpha/b.h"), {{"beta/b.h"}}),
       "moved-out\talpha\tb.h\t1.0\t\t02.01.2020\t\t40\t\n"
       "moved-in\tbeta\tb.h\t\t1.0\t\t02.01.2020\t\t40\n"},
      {"a folder disappeared", kBase, Without(kBase, "beta/"),
       "removed\tbeta\tc.h\t1.0\t\t02.01.2020\t\t40\t\n"},
      // A removed row stands where it would among the new rows.
      {"removed among kept rows", With(kBase, {{"alpha/aa.h"}, {"beta/b0.h"}}),
       With(kBase, {{"alpha/ab.h"}}),
       "removed\talpha\taa.h\t1.0\t\t02.01.2020\t\t40\t\n"
       "added\talpha\tab.h\t\t1.0\t\t02.01.2020\t\t40\n"
       "removed\tbeta\tb0.h\t1.0\t\t02.01.2020\t\t40\t\n"},
      // Code page 1251 "й" as a name: shown as the listing shows it.
      {"a name that is not UTF-8", kBase, With(kBase, {{"alpha/\xE9.h"}}),
       "added\talpha\tй.h\t\t1.0\t\t02.01.2020\t\t40\n", false},
  };
  for (const Case& c : cases) {
    if (kHostIsWindows && !c.windowsToo) continue;
    SCOPED_TRACE(c.name);
    const CatalogueDiff diff = DiffTrees(c.before, c.after);
    // The whole output is compared, so a missing, extra or misplaced row fails the case. The check
    // does not stop the loop, and the trace above tells which case failed.
    EXPECT_EQ(Written(diff, ListingFormat::TSV), kHeader + std::string(c.rows));
    EXPECT_TRUE(diff.problems.empty());
  }
}

TEST(CatalogueDiff, AllRowsWhenAskedWithUnchangedMarked) {
  // Only c.h differs, so without the flag this would give one row; with it the three equal files
  // appear too, in their normal places.
  const CatalogueDiff diff = DiffTrees(
      kBase, Replaced(kBase, {"beta/c.h", "1.1"}), /*withUnchanged=*/true);
  EXPECT_EQ(
      Written(diff, ListingFormat::TSV),
      kHeader + std::string("unchanged\t\ttop.h\t1.0\t1.0\t02.01.2020\t02.01."
                            "2020\t40\t40\n"
                            "unchanged\talpha\ta.h\t1.0\t1.0\t02.01.2020\t02."
                            "01.2020\t40\t40\n"
                            "unchanged\talpha\tb.h\t1.0\t1.0\t02.01.2020\t02."
                            "01.2020\t40\t40\n"
                            "changed\tbeta\tc.h\t1.0\t1.1\t02.01.2020\t02.01."
                            "2020\t40\t40\n"));
}

// CSV and JSON carry the same rows with their own escapes: a comma in a
// name is quoted in CSV, and JSON keeps a name's raw bytes.
TEST(CatalogueDiff, CsvAndJsonCarryTheSameRows) {
  // One move and one addition make rows in both folders: b.h leaves alpha and arrives in beta,
  // with x,y.h listed between the two.
  std::vector<TreeFile> after =
      With(Without(kBase, "alpha/b.h"), {{"beta/b.h"}, {"alpha/x,y.h"}});
  if (!kHostIsWindows) after.push_back({"alpha/\xE9.h"});
  const CatalogueDiff diff = DiffTrees(kBase, after);
  // CSV shows the byte E9 as the letter й, like the TSV listing, and the row sorts after x,y.h but
  // still within alpha.
  const std::string odd =
      kHostIsWindows ? "" : "added,alpha,й.h,,1.0,,02.01.2020,,40\r\n";
  EXPECT_EQ(Written(diff, ListingFormat::CSV),
            "Change,Entry,File,Old version,New version,Old writed,New "
            "writed,Old size,New size\r\n"
            "moved-out,alpha,b.h,1.0,,02.01.2020,,40,\r\n"
            "added,alpha,\"x,y.h\",,1.0,,02.01.2020,,40\r\n" +
                odd + "moved-in,beta,b.h,,1.0,,02.01.2020,,40\r\n");
  const std::string json = Written(diff, ListingFormat::JSON);
  // Cuts out the opening bracket and the first object up to its separating comma. Sizes are
  // strings here, and a missing side is an empty string, not null.
  EXPECT_EQ(json.substr(0, json.find("},\n") + 3),
            "[\n{\"Change\":\"moved-out\",\"Entry\":\"alpha\",\"File\":\"b.h\","
            "\"Old version\":\"1.0\",\"New version\":\"\",\"Old "
            "writed\":\"02.01.2020\",\"New writed\":\"\",\"Old size\":\"40\","
            "\"New size\":\"\"},\n");
  if (!kHostIsWindows) {
    // The raw byte appears as DC00 + E9 = DCE9, a lone surrogate that cannot be mistaken for a
    // real letter.
    EXPECT_NE(json.find("\"File\":\"\\udce9.h\""), std::string::npos);
  }
  // The last object has no comma after it.
  EXPECT_EQ(json.substr(json.size() - 4), "}\n]\n");
  EXPECT_EQ(Written(DiffTrees(kBase, kBase), ListingFormat::JSON), "[]\n");
}
