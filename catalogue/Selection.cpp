// Choosing a category and an entry, resolving them to folder names, and
// keeping the problems found for them once each.
#include "catalogue/Selection.h"

#include <set>

namespace {
bool IsCategory(int category) {
  return category >= 0 && category < CATEGORY_COUNT;
}

// The items before any master header has been read: "<all>", chosen.
EntryChoice AllEntriesOnly() {
  EntryChoice choice;
  choice.items.emplace_back("<all>");
  choice.targets.emplace_back();
  return choice;
}
}  // namespace

void Selection::Open(std::string includeDir, int category) {
  m_includeDir = std::move(includeDir);
  ChooseCategory(IsCategory(category) ? category : START_CATEGORY);
}

bool Selection::ChooseCategory(int category) {
  if (!IsCategory(category)) return false;
  m_category = category;
  m_entries = AllEntriesOnly();
  return true;
}

EntryRead Selection::ReadEntries() const {
  EntryRead read;
  read.choice = ListEntries(m_includeDir, m_category, &read.problems);
  return read;
}

void Selection::TakeEntries(EntryRead read) {
  m_entries = std::move(read.choice);
  m_entryProblems = std::move(read.problems);
  m_problems.clear();
  AddProblems(m_entryProblems);
}

bool Selection::ChooseEntry(int entry) {
  if (entry < -1 || entry >= static_cast<int>(m_entries.items.size()))
    return false;
  m_entries.selected = entry;
  return true;
}

bool Selection::ChooseEntryNamed(std::string_view text) {
  const int index = FindEntry(m_entries, text);
  return index >= 0 && ChooseEntry(index);
}

const std::string& Selection::EntryText() const {
  static const std::string kNone;
  const int entry = m_entries.selected;
  return entry >= 0 && entry < static_cast<int>(m_entries.items.size())
             ? m_entries.items[entry]
             : kNone;
}

ListingSelection Selection::Listing() const {
  EntryTarget target;  // no item chosen: every entry
  const int entry = m_entries.selected;
  if (entry >= 0 && entry < static_cast<int>(m_entries.targets.size()))
    target = m_entries.targets[entry];
  if (target.kind == EntryTarget::Kind::kRootFiles ||
      m_category == CATEGORY_ROOT)
    return ListingSelection::RootFiles();
  if (target.kind == EntryTarget::Kind::kFolder) {
    // With every category shown, an entry's rows keep its category in
    // their Entry ("crt\alpha"), as its item does.
    return ListingSelection::Entry(
        CATEGORIES[target.category].folder,
        m_entries.items[entry].substr(target.nameStart),
        m_category != CATEGORY_ALL);
  }
  if (m_category == CATEGORY_ALL) return ListingSelection::Everything();
  return ListingSelection::Category(CATEGORIES[m_category].folder);
}

void Selection::SetScanProblems(const std::vector<ReadProblem>& problems) {
  m_problems.clear();
  AddProblems(m_entryProblems);
  AddProblems(problems);
}

void Selection::AddProblems(const std::vector<ReadProblem>& problems) {
  std::set<std::string> named;
  for (const ReadProblem& problem : m_problems) named.insert(problem.path);
  for (const ReadProblem& problem : problems) {
    if (named.insert(problem.path).second) m_problems.push_back(problem);
  }
}
