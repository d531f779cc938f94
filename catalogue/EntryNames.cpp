// Collecting entry names from a master header; the entry selector's order.
#include "catalogue/EntryNames.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

bool EndsName(char ch) {
  return ch == '\0' || ch == '\\' || ch == '\r' || ch == '\n' || ch == '"' ||
         ch == '<' || ch == '>';
}

int FoldAscii(unsigned char ch) {
  return (ch >= 'A' && ch <= 'Z') ? ch + ('a' - 'A') : ch;
}

int CompareFolded(const std::string& left, const std::string& right) {
  const size_t common = std::min(left.size(), right.size());
  for (size_t i = 0; i < common; ++i) {
    const int d = FoldAscii(left[i]) - FoldAscii(right[i]);
    if (d != 0) return d;
  }
  return (left.size() > common) - (right.size() > common);
}

}  // namespace

std::vector<std::string> FindEntryNames(const char* headerText,
                                        const char* categoryPath) {
  std::vector<std::string> names;
  if (!headerText || !categoryPath || !*categoryPath) return names;
  std::string text(headerText);
  std::replace(text.begin(), text.end(), '/', '\\');
  const size_t pathLength = std::strlen(categoryPath);
  std::set<std::string> seen;
  for (size_t pos = text.find(categoryPath); pos != std::string::npos;
       pos = text.find(categoryPath, pos)) {
    pos += pathLength;
    size_t end = pos;
    while (!EndsName(text[end])) ++end;
    if (text[end] != '\\' || end == pos) continue;
    std::string name = text.substr(pos, end - pos);
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  return names;
}

bool EntryItemLess(const std::string& left, const std::string& right) {
  const bool leftMarked = !left.empty() && left[0] == '<';
  const bool rightMarked = !right.empty() && right[0] == '<';
  if (leftMarked != rightMarked) return leftMarked;
  const int folded = CompareFolded(left, right);
  if (folded != 0) return folded < 0;
  return std::lexicographical_compare(
      left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
      });
}

int EntryInsertIndex(const std::vector<std::string>& items,
                     const std::string& item) {
  const auto place =
      std::upper_bound(items.begin(), items.end(), item, &EntryItemLess);
  return static_cast<int>(place - items.begin());
}
