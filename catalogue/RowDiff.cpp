// Matching two listings row by row: one merge over both lists in their
// order, small groups of names equal without case settled among
// themselves, then the removed and added rows paired by file name into
// moves.
#include "catalogue/RowDiff.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "catalogue/Catalogue.h"
#include "charset/AsciiCase.h"

namespace {

// One row of one of the two lists.
struct RowAt {
  const ReportRows* rows;
  int row;

  std::string_view Entry() const {
    return rows->GetCellView(row, COLUMN_ENTRY);
  }
  std::string_view File() const { return rows->GetCellView(row, COLUMN_FILE); }
  std::string_view Cell(int column) const {
    return rows->GetCellView(row, column);
  }
};

// The list's own order: Entry, then File, ASCII letters without case.
int CompareFolded(const RowAt& a, const RowAt& b) {
  const int entry = CompareNoCaseAscii(a.Entry(), b.Entry());
  return entry != 0 ? entry : CompareNoCaseAscii(a.File(), b.File());
}

// Among names equal without case, the raw bytes decide (as folder listings
// order them, and so as the walk hands them over).
int CompareBytes(const RowAt& a, const RowAt& b) {
  const int entry = a.Entry().compare(b.Entry());
  return entry != 0 ? entry : a.File().compare(b.File());
}

bool SortsBefore(const RowAt& a, const RowAt& b) {
  const int folded = CompareFolded(a, b);
  return folded != 0 ? folded < 0 : CompareBytes(a, b) < 0;
}

bool SameDetails(const RowAt& a, const RowAt& b) {
  for (int column : {COLUMN_VERSION, COLUMN_WRITED, COLUMN_SIZE}) {
    if (a.Cell(column) != b.Cell(column)) return false;
  }
  return true;
}

// The rows of `rows` by name order. A scan's rows are in it already, which
// one look at each neighbour confirms; other rows are sorted.
std::vector<RowAt> InNameOrder(const ReportRows& rows) {
  std::vector<RowAt> order;
  order.reserve(rows.GetRowCount());
  bool sorted = true;
  for (int row = 0; row < rows.GetRowCount(); ++row) {
    order.push_back({&rows, row});
    if (row > 0 && SortsBefore(order[row], order[row - 1])) sorted = false;
  }
  if (!sorted) std::stable_sort(order.begin(), order.end(), SortsBefore);
  return order;
}

class RowMerge {
 public:
  RowMerge(const ReportRows& oldRows, const ReportRows& newRows,
           bool withUnchanged)
      : m_oldRows(oldRows),
        m_newRows(newRows),
        m_old(InNameOrder(oldRows)),
        m_new(InNameOrder(newRows)),
        m_withUnchanged(withUnchanged) {}

  std::vector<RowDifference> Run();

 private:
  // A difference with the row that gives its place in the output.
  struct Placed {
    RowDifference difference;
    RowAt standing;
  };

  void Pair(const RowAt& before, const RowAt& after);
  void Removed(const RowAt& before) {
    m_out.push_back({RowChange::Removed, before.row, -1});
  }
  void Added(const RowAt& after) {
    m_out.push_back({RowChange::Added, -1, after.row});
  }
  // The end of the run of rows from `at` whose names equal its own without
  // case.
  static size_t GroupEnd(const std::vector<RowAt>& rows, size_t at);
  std::vector<int> MatchInGroup(size_t oldBegin, size_t oldEnd, size_t newBegin,
                                size_t newEnd,
                                std::vector<bool>& oldUsed) const;
  void MatchGroup(size_t oldBegin, size_t oldEnd, size_t newBegin,
                  size_t newEnd);
  void MarkMoves();

  const ReportRows& m_oldRows;
  const ReportRows& m_newRows;
  std::vector<RowAt> m_old;
  std::vector<RowAt> m_new;
  bool m_withUnchanged;
  std::vector<RowDifference> m_out;
};

void RowMerge::Pair(const RowAt& before, const RowAt& after) {
  RowChange change = RowChange::Renamed;
  if (CompareBytes(before, after) == 0)
    change =
        SameDetails(before, after) ? RowChange::Unchanged : RowChange::Changed;
  if (change != RowChange::Unchanged || m_withUnchanged)
    m_out.push_back({change, before.row, after.row});
}

size_t RowMerge::GroupEnd(const std::vector<RowAt>& rows, size_t at) {
  size_t end = at + 1;
  while (end < rows.size() && CompareFolded(rows[end], rows[at]) == 0) ++end;
  return end;
}

// Rows whose names are equal without case, on either side: a row of the
// same bytes is its own match; the rest pair in order as renames. Such
// groups hold two rows or more only where names differ by case alone.
// Returns, for each new row of the group, its old row (-1: none); marks
// the old rows it used.
std::vector<int> RowMerge::MatchInGroup(size_t oldBegin, size_t oldEnd,
                                        size_t newBegin, size_t newEnd,
                                        std::vector<bool>& oldUsed) const {
  std::vector<int> match(newEnd - newBegin, -1);
  for (size_t n = newBegin; n < newEnd; ++n) {
    for (size_t o = oldBegin; o < oldEnd; ++o) {
      if (oldUsed[o - oldBegin] || CompareBytes(m_old[o], m_new[n]) != 0)
        continue;
      oldUsed[o - oldBegin] = true;
      match[n - newBegin] = static_cast<int>(o);
      break;
    }
  }
  size_t nextOld = oldBegin;
  for (size_t n = newBegin; n < newEnd; ++n) {
    if (match[n - newBegin] >= 0) continue;
    while (nextOld < oldEnd && oldUsed[nextOld - oldBegin]) ++nextOld;
    if (nextOld == oldEnd) break;
    oldUsed[nextOld - oldBegin] = true;
    match[n - newBegin] = static_cast<int>(nextOld);
  }
  return match;
}

// Reports a group's rows, each where its row stands by its bytes: the new
// row, or the old one for a removed row.
void RowMerge::MatchGroup(size_t oldBegin, size_t oldEnd, size_t newBegin,
                          size_t newEnd) {
  std::vector<bool> oldUsed(oldEnd - oldBegin, false);
  const std::vector<int> match =
      MatchInGroup(oldBegin, oldEnd, newBegin, newEnd, oldUsed);
  std::vector<Placed> placed;
  const size_t first = m_out.size();
  for (size_t n = newBegin; n < newEnd; ++n) {
    const int o = match[n - newBegin];
    o >= 0 ? Pair(m_old[o], m_new[n]) : Added(m_new[n]);
    if (m_out.size() > first + placed.size())
      placed.push_back({m_out.back(), m_new[n]});
  }
  for (size_t o = oldBegin; o < oldEnd; ++o) {
    if (oldUsed[o - oldBegin]) continue;
    Removed(m_old[o]);
    placed.push_back({m_out.back(), m_old[o]});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) {
                     return CompareBytes(a.standing, b.standing) < 0;
                   });
  for (size_t k = 0; k < placed.size(); ++k)
    m_out[first + k] = placed[k].difference;
}

// A file name removed from exactly one entry and added to exactly one
// other is a move. Names that come and go more often than that stay plain
// removals and additions: which went where cannot be told.
void RowMerge::MarkMoves() {
  struct Ends {
    int removed = -1, added = -1;
    int removedCount = 0, addedCount = 0;
  };
  std::unordered_map<std::string, Ends> byName;
  for (size_t k = 0; k < m_out.size(); ++k) {
    const RowDifference& d = m_out[k];
    if (d.change != RowChange::Removed && d.change != RowChange::Added)
      continue;
    const bool removed = d.change == RowChange::Removed;
    std::string name(removed ? m_oldRows.GetCellView(d.oldRow, COLUMN_FILE)
                             : m_newRows.GetCellView(d.newRow, COLUMN_FILE));
    for (char& ch : name) ch = static_cast<char>(FoldAscii(ch));
    Ends& ends = byName[name];
    (removed ? ends.removed : ends.added) = static_cast<int>(k);
    ++(removed ? ends.removedCount : ends.addedCount);
  }
  for (const auto& [name, ends] : byName) {
    if (ends.removedCount != 1 || ends.addedCount != 1) continue;
    m_out[ends.removed].change = RowChange::MovedOut;
    m_out[ends.added].change = RowChange::MovedIn;
  }
}

std::vector<RowDifference> RowMerge::Run() {
  size_t o = 0, n = 0;
  while (o < m_old.size() || n < m_new.size()) {
    const int order = o == m_old.size()   ? 1
                      : n == m_new.size() ? -1
                                          : CompareFolded(m_old[o], m_new[n]);
    if (order < 0) {
      Removed(m_old[o++]);
    } else if (order > 0) {
      Added(m_new[n++]);
    } else {
      const size_t oldEnd = GroupEnd(m_old, o);
      const size_t newEnd = GroupEnd(m_new, n);
      if (oldEnd - o == 1 && newEnd - n == 1) {
        Pair(m_old[o], m_new[n]);
      } else {
        MatchGroup(o, oldEnd, n, newEnd);
      }
      o = oldEnd;
      n = newEnd;
    }
  }
  MarkMoves();
  return std::move(m_out);
}

}  // namespace

std::string_view RowChangeWord(RowChange change) {
  switch (change) {
    case RowChange::Added:
      return "added";
    case RowChange::Removed:
      return "removed";
    case RowChange::MovedOut:
      return "moved-out";
    case RowChange::MovedIn:
      return "moved-in";
    case RowChange::Renamed:
      return "renamed";
    case RowChange::Changed:
      return "changed";
    case RowChange::Unchanged:
      break;
  }
  return "unchanged";
}

std::vector<RowDifference> DiffRows(const ReportRows& oldRows,
                                    const ReportRows& newRows,
                                    bool withUnchanged) {
  return RowMerge(oldRows, newRows, withUnchanged).Run();
}
