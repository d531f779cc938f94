// The position filter of one folder level of the walk: which library files
// of that folder belong to the selected category and entry.
//
// A file's category component is the first folder below the include
// directory (empty for a file directly in it), its entry component the folder
// below that (empty for a file directly in its category folder). Components
// and filter texts are compared byte for byte, so "Crt" is not "crt".
#pragma once

#include "string/LibString.h"

class ScanState;

// The category and entry components of a path relative to the include
// directory ("crt\Sub\Deeper\x.h" gives "crt" and "Sub").
struct PathComponents {
  LibString category;
  LibString entry;
};

// Splits a relative path; components that the path does not reach are empty.
PathComponents SplitRelativePath(const LibString& relative);

// The filter of one folder level. Its texts are derived from the selection
// when it is made; the tests may replace them, and the replacement lasts for
// the rest of the level. Every file of one level lies in the same folder, so
// the verdict of its first library file holds for all of them and is kept.
class WalkFilter {
 public:
  // Derives the category and entry filter texts from the state's selection;
  // with category 0 the entry text "crt\Sub" is split into "crt" and "Sub".
  explicit WalkFilter(const ScanState& state);

  // True when the library file at `filePath` (a full library path below
  // state.m_strIncludeDir) passes the category and entry tests.
  bool Accepts(const ScanState& state, const LibString& filePath);

  // The same verdict for any file whose components are `parts`, without
  // touching this level's filter texts.
  bool AcceptsComponents(const ScanState& state,
                         const PathComponents& parts) const;
  // False when no file below the first-level folder `category` can pass the
  // category test, whatever its entry component: such a folder need not be
  // walked at all.
  bool CategoryCanPass(const ScanState& state, const LibString& category) const;

 private:
  static bool PassesCategoryTest(const ScanState& state, LibString& filter,
                                 const LibString& category);
  static bool PassesEntryTest(const ScanState& state, LibString& filter,
                              const PathComponents& parts);

  LibString m_strCategoryFilter;
  LibString m_strEntryFilter;
  enum class Verdict { kUnknown, kAccept, kReject };
  Verdict m_verdict = Verdict::kUnknown;
};
