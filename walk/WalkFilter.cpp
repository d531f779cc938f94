// The category and entry tests that the walk applies to each library file.
#include "walk/WalkFilter.h"

#include "walk/ScanState.h"

namespace {
// The first-level folders whose names begin with an underscore hold files
// that belong to the root, like the files directly in the include directory.
bool IsRootCategory(const LibString& category) {
  return category.GetText()[0] == '_';
}
}  // namespace

PathComponents SplitRelativePath(const LibString& relative) {
  PathComponents parts;
  parts.category = relative.BeforeNth('\\', 1);
  LibString rest = parts.category.IsEmpty()
                       ? relative
                       : relative.From(parts.category.GetLength() + 1);
  parts.entry = rest.BeforeNth('\\', 1);
  return parts;
}

WalkFilter::WalkFilter(const ScanState& state)
    : m_strCategoryFilter(state.m_strCategory),
      m_strEntryFilter(state.m_strEntry) {
  if (state.m_nCategory == CATEGORY_ALL) {
    // With every category shown, the entry items carry their category in
    // front: "crt\Sub". Category names are three letters long.
    m_strCategoryFilter = m_strEntryFilter.Left(3);
    m_strEntryFilter = m_strEntryFilter.From(4);
  }
}

bool WalkFilter::Accepts(const ScanState& state, const LibString& filePath) {
  if (m_verdict == Verdict::kUnknown) {
    LibString relative(filePath);
    LibString prefix(state.m_strIncludeDir);
    prefix += '\\';
    relative.RemovePrefix(prefix.GetText(), true);
    PathComponents parts = SplitRelativePath(relative);
    bool accepted =
        PassesCategoryTest(state, m_strCategoryFilter, parts.category) &&
        PassesEntryTest(state, m_strEntryFilter, parts);
    m_verdict = accepted ? Verdict::kAccept : Verdict::kReject;
  }
  return m_verdict == Verdict::kAccept;
}

bool WalkFilter::AcceptsComponents(const ScanState& state,
                                   const PathComponents& parts) const {
  LibString categoryFilter(m_strCategoryFilter);
  LibString entryFilter(m_strEntryFilter);
  return PassesCategoryTest(state, categoryFilter, parts.category) &&
         PassesEntryTest(state, entryFilter, parts);
}

bool WalkFilter::CategoryCanPass(const ScanState& state,
                                 const LibString& category) const {
  LibString categoryFilter(m_strCategoryFilter);
  return PassesCategoryTest(state, categoryFilter, category);
}

bool WalkFilter::PassesCategoryTest(const ScanState& state, LibString& filter,
                                    const LibString& category) {
  bool applies =
      state.m_nCategory > CATEGORY_ALL ||
      (state.m_nCategory == CATEGORY_ALL && state.m_nEntry > ENTRY_ROOT);
  if (!applies) return true;
  if (state.m_nCategory == CATEGORY_ROOT && IsRootCategory(category)) {
    filter = category;
  }
  return !filter.Differs(category);
}

bool WalkFilter::PassesEntryTest(const ScanState& state, LibString& filter,
                                 const PathComponents& parts) {
  if (state.m_nEntry <= ENTRY_ALL) return true;
  // Entry 1 is "<root>" with category 0: root files match whatever their
  // entry folder is called.
  if (state.m_nEntry == ENTRY_ROOT &&
      (IsRootCategory(parts.category) || parts.category.IsEmpty())) {
    filter = parts.entry;
  }
  return !filter.Differs(parts.entry);
}
