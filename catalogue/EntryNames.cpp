// Collecting entry names from a master header; the entry selector's order.
#include "catalogue/EntryNames.h"

#include <algorithm>
#include <cstring>

#include "charset/AsciiCase.h"

namespace {

bool EndsName(char ch) {
  return ch == '\0' || ch == '\\' || ch == '\r' || ch == '\n' || ch == '"' ||
         ch == '<' || ch == '>';
}

// "/" counts as "\".
char Separated(char ch) { return ch == '/' ? '\\' : ch; }

// The bytes that can start a name (by closing a category path) or end the
// text: all that matters between names.
bool StartsOrEnds(char ch) { return ch == '\\' || ch == '/' || ch == '\0'; }

}  // namespace

EntryNameScanner::EntryNameScanner(std::vector<std::string> categoryPaths) {
  for (std::string& path : categoryPaths) {
    std::replace(path.begin(), path.end(), '/', '\\');
    Found found;
    // A path that does not end with "\" can never match: it stays empty.
    if (!path.empty() && path.back() == '\\') {
      m_keep = std::max(m_keep, path.size() - 1);
      found.path = std::move(path);
    }
    m_found.push_back(std::move(found));
  }
}

// True when `path` ends at piece[at] (a "\"), reading the bytes in front of
// the piece from m_recent.
bool EntryNameScanner::PathEndsAt(const std::string& path,
                                  std::string_view piece, size_t at) const {
  const size_t before = path.size() - 1;
  for (size_t k = 0; k < before; ++k) {
    const size_t back = before - k;  // how far in front of `at`
    char ch;
    if (back <= at) {
      ch = Separated(piece[at - back]);
    } else if (back - at <= m_recent.size()) {
      ch = m_recent[m_recent.size() - (back - at)];
    } else {
      return false;
    }
    if (ch != path[k]) return false;
  }
  return true;
}

// A name ends at piece[at]: keep it when a "\" ends it; then see whether
// that "\" closes a category path, which starts the next name.
void EntryNameScanner::EndRun(char terminator, std::string_view piece,
                              size_t at) {
  if (m_pending && terminator == '\\' && !m_run.empty()) {
    for (Found& found : m_found) {
      if (found.pending && found.seen.insert(m_run).second) {
        found.names.push_back(m_run);
      }
    }
  }
  m_run.clear();
  m_pending = false;
  for (Found& found : m_found) {
    found.pending = terminator == '\\' && !found.path.empty() &&
                    PathEndsAt(found.path, piece, at);
    m_pending = m_pending || found.pending;
  }
}

void EntryNameScanner::KeepRecent(std::string_view piece) {
  if (piece.size() >= m_keep) {
    m_recent.assign(piece.substr(piece.size() - m_keep));
  } else {
    m_recent.append(piece);
    if (m_recent.size() > m_keep) m_recent.erase(0, m_recent.size() - m_keep);
  }
  std::replace(m_recent.begin(), m_recent.end(), '/', '\\');
}

bool EntryNameScanner::Feed(std::string_view piece) {
  if (m_ended) return false;
  for (size_t at = 0; at < piece.size(); ++at) {
    if (!m_pending) {
      // Outside a name only a separator or the end of the text matters.
      while (at < piece.size() && !StartsOrEnds(piece[at])) ++at;
      if (at == piece.size()) break;
    }
    const char ch = Separated(piece[at]);
    if (EndsName(ch)) {
      EndRun(ch, piece, at);
      if (ch == '\0') {
        m_ended = true;
        return false;
      }
    } else if (m_run.size() < MAX_ENTRY_NAME) {
      m_run.push_back(ch);
    } else {
      m_run.clear();  // too long to name a folder: not an entry
      m_pending = false;
      for (Found& found : m_found) found.pending = false;
    }
  }
  KeepRecent(piece);
  return true;
}

std::vector<std::string> FindEntryNames(const char* headerText,
                                        const char* categoryPath) {
  if (!headerText || !categoryPath) return {};
  EntryNameScanner scanner({categoryPath});
  scanner.Feed(std::string_view(headerText, std::strlen(headerText) + 1));
  return scanner.Names(0);
}

bool EntryItemLess(const std::string& left, const std::string& right) {
  const bool leftMarked = !left.empty() && left[0] == '<';
  const bool rightMarked = !right.empty() && right[0] == '<';
  if (leftMarked != rightMarked) return leftMarked;
  const int folded = CompareNoCaseAscii(left, right);
  if (folded != 0) return folded < 0;
  return std::lexicographical_compare(
      left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
      });
}
