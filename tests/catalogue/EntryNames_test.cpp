// Entry names found in a master header, and the entry selector's order.
#include "catalogue/EntryNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

// A name counts only when a separator closes it on the same line, so "crt\top.h" gives nothing.
// The names come out in order of first appearance, not sorted, as "xcrt" before "in" shows.
TEST(EntryNames, MasterHeaderNamesEntries) {
  struct Case {
    const char* what;
    const char* header;
    Names names;
  };
  const Case cases[] = {
      {"repeats once",
       "#include \"crt\\alpha\\a.h\"\n#include \"crt\\alpha\\b.h\"\n"
       "#include \"crt\\beta\\c.h\"\n#include \"crt\\alpha\\d.h\"\n",
       {"alpha", "beta"}},
      {"slashes", "#include <crt/alpha/a.h>\n", {"alpha"}},
      {"mixed", "crt/alpha\\a.h crt\\beta/b.h\n", {"alpha", "beta"}},
      {"file in category", "#include \"crt\\top.h\"\n#include <crt/x.h>\n", {}},
      {"no separator left", "#include \"crt\\top.h\"", {}},
      {"name stops at line end",
       "// crt\\note\n#include \"crt\\real\\r.h\"\n",
       {"real"}},
      {"empty name", "crt\\\\x.h crt\\ok\\y.h", {"ok"}},
      {"other category", "#include \"api\\win\\w.h\"", {}},
      {"deeper folders", "crt\\Sub\\Deeper\\x.h", {"Sub"}},
      {"case kept", "crt\\Sub\\a.h crt\\sub\\b.h", {"Sub", "sub"}},
      {"path inside a name", "crt\\xcrt\\in\\a.h", {"xcrt", "in"}},
  };
  for (const Case& c : cases) {
    // The one path "crt\" also matches "crt/". In "crt\xcrt\in\a.h" it matches again inside the
    // name "xcrt", so "in" is found as well.
    EXPECT_EQ(FindEntryNames(c.header, "crt\\"), c.names) << c.what;
  }
}

TEST(EntryNames, NothingToSearchGivesNoNames) {
  EXPECT_TRUE(FindEntryNames(nullptr, "crt\\").empty());
  EXPECT_TRUE(FindEntryNames("crt\\a\\b.h", nullptr).empty());
  EXPECT_TRUE(FindEntryNames("", "crt\\").empty());
  // The category path has to end in a separator; a bare "crt" finds nothing, though the header
  // holds "crt\a\".
  EXPECT_TRUE(FindEntryNames("crt\\a\\b.h", "crt").empty());  // no separator
}

// A header fed in pieces finds what the whole text gives, wherever the cuts
// fall: inside a category path, inside a name, right at a separator.
TEST(EntryNames, PiecesFindWhatTheWholeTextFinds) {
  // "crt\gamma" ends the text without a closing separator, so gamma must not appear in any result.
  const std::string header =
      "#include \"crt\\alpha\\a.h\"\r\n// api\\Net\\n.h\n"
      "#include <crt/beta/b.h>\ncrt\\crt\\x.h\ncrt\\alpha\\c.h crt\\gamma";
  // The text is 100 bytes long, so even size 64 cuts it once.
  for (size_t size : {1, 2, 3, 5, 7, 64}) {
    EntryNameScanner scanner({"crt\\", "api/"});
    for (size_t at = 0; at < header.size(); at += size) {
      scanner.Feed(std::string_view(header).substr(at, size));
    }
    // The index follows the order of the paths given to the scanner: 0 is "crt\", 1 is "api/".
    EXPECT_EQ(scanner.Names(0), Names({"alpha", "beta", "crt"})) << size;
    EXPECT_EQ(scanner.Names(1), Names({"Net"})) << size;
  }
}

TEST(EntryNames, TextEndsAtTheFirstNul) {
  EntryNameScanner scanner({"crt\\"});
  EXPECT_TRUE(scanner.Feed("crt\\one\\a.h "));
  // The explicit length carries the view past the NUL, where a plain literal would end. False
  // means that the text is over, and it stays so for later pieces.
  EXPECT_FALSE(
      scanner.Feed(std::string_view("crt\\two\\b.h\0crt\\three\\", 21)));
  EXPECT_FALSE(scanner.Feed("crt\\four\\"));
  EXPECT_EQ(scanner.Names(0), Names({"one", "two"}));
}

TEST(EntryNames, OverlongNameIsNoEntry) {
  EntryNameScanner scanner({"crt\\"});
  // One byte over the limit; the name after it must still be found.
  const std::string longName(EntryNameScanner::MAX_ENTRY_NAME + 1, 'n');
  scanner.Feed("crt\\" + longName + "\\a.h crt\\ok\\b.h");
  EXPECT_EQ(scanner.Names(0), Names({"ok"}));
}

TEST(EntryNames, SelectorOrderPutsMarkersFirst) {
  std::vector<std::string> items;
  for (const char* item : {"zeta", "crt\\beta", "<root>", "Alpha", "1st",
                           "<all>", "alpha", "_x", "api\\Net"}) {
    // After every item that does not sort after it, as a sorted selector
    // inserts it.
    items.insert(
        std::upper_bound(items.begin(), items.end(), item, &EntryItemLess),
        item);
  }
  // By bytes "1" (49) sorts before "<" (60), so the markers need a rule of their own. "_x" before
  // "Alpha" shows that case is folded, since "_" (95) lies between "A" (65) and "a" (97).
  EXPECT_EQ(items, Names({"<all>", "<root>", "1st", "_x", "Alpha", "alpha",
                          "api\\Net", "crt\\beta", "zeta"}));
}
