// The one selection of a run: the include folder, the chosen category with
// its entry items and the chosen entry, what the walk filters by, and the
// folders and files that could not be read for them so far. The command
// line and the dialog model each hold one, so both choose, resolve and
// report by the same rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Category.h"
#include "catalogue/EntryList.h"
#include "walk/FileListing.h"

// The entry items of one category and what reading them could not read.
struct EntryRead {
  EntryChoice choice;
  std::vector<ReadProblem> problems;
};

class Selection {
 public:
  // The include folder (a system path, used as the bytes it is) and
  // `category` (START_CATEGORY when outside 0-5). The entry items are
  // "<all>" alone, chosen, until TakeEntries hands the category's over.
  void Open(std::string includeDir, int category);
  // Chooses `category` as Open does; false, changing nothing, for an index
  // outside 0-5.
  bool ChooseCategory(int category);
  // Reads the current category's entry items (what a worker may do; it
  // touches nothing of this selection).
  EntryRead ReadEntries() const;
  // Takes over the entry items of the current category with their
  // preselected item, and their problems in place of the last read's.
  void TakeEntries(EntryRead read);
  // Reads and takes the entry items here and now.
  void FillEntries() { TakeEntries(ReadEntries()); }

  // Chooses entry item `entry` (-1 for none); false, changing nothing, for
  // an index outside the items.
  bool ChooseEntry(int entry);
  // Chooses the item `text` names (its bytes, or its shown text); false,
  // changing nothing, when none does.
  bool ChooseEntryNamed(std::string_view text);

  const std::string& IncludeDir() const { return m_includeDir; }
  int Category() const { return m_category; }
  const std::vector<std::string>& EntryItems() const { return m_entries.items; }
  int Entry() const { return m_entries.selected; }
  // The chosen item's text; "" when none is chosen.
  const std::string& EntryText() const;
  // The folders the walk lists the rows of this selection from.
  ListingSelection Listing() const;

  // The problems of the last entry read and of the last scan, in the order
  // found, each path named once.
  const std::vector<ReadProblem>& Problems() const { return m_problems; }
  // Replaces the last scan's problems by `problems`.
  void SetScanProblems(const std::vector<ReadProblem>& problems);

 private:
  void AddProblems(const std::vector<ReadProblem>& problems);

  std::string m_includeDir;
  int m_category = START_CATEGORY;
  EntryChoice m_entries;
  std::vector<ReadProblem> m_entryProblems;
  std::vector<ReadProblem> m_problems;
};
