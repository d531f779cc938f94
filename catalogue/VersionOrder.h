// The order of version texts ("1.2", "1.10", "2.0-beta") as a reader expects
// it: the text is read as pieces, runs of digits and runs of other
// characters, with "." and "-" between pieces; digit runs compare as numbers
// of any length, other runs as text without ASCII case. A row without a
// version (an empty cell) is the least interesting one, so it goes last
// whichever way the column is sorted.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Negative, 0 or positive as `left` goes before, with or after `right` in
// ascending order. Piece by piece: a number goes before a text run, a
// version that runs out of pieces first goes first ("1.0" < "1.0.1" <
// "1.0a"). Versions whose pieces are equal ("1.2", "1.02", "1-2") are
// ordered by their whole texts without case, so that only equal texts give
// 0. The empty text goes after every other one.
int CompareVersions(std::string_view left, std::string_view right);

// The stable order of `cells` by CompareVersions, ascending, or descending
// when `descending` is true, with the empty cells last in both directions:
// the old positions by new position.
std::vector<int> VersionSortOrder(const std::vector<std::string_view>& cells,
                                  bool descending);
// The same for `count` cells read through `cellOf` (position to text), so a
// column can be sorted without a copy of its cells.
std::vector<int> VersionSortOrder(
    int count, const std::function<std::string_view(int)>& cellOf,
    bool descending);
