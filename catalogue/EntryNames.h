// Entry names of a category as the library's master header mentions them,
// and the order of the entry selector.
//
// The master header names a category's entries in its include paths, such
// as crt\alpha\a.h or crt/alpha/a.h: the entry is the folder after the
// category path. "/" counts as "\". A mention whose name would run into a
// line end, a double quote, "<", ">" or the end of the text is a file
// directly in the category folder and names no entry. Only the text before
// the first NUL counts.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Finds entry names in a text handed over piece by piece, so that a header of
// any size is searched in bounded memory; a mention cut between two pieces is
// found as if the text were whole. Category paths end with "\" (as "crt\"
// does); a name longer than MAX_ENTRY_NAME bytes cannot name a folder and is
// not kept.
class EntryNameScanner {
 public:
  static constexpr size_t MAX_ENTRY_NAME = 4096;

  explicit EntryNameScanner(std::vector<std::string> categoryPaths);

  // Searches the next piece of the text; false once a NUL has ended the text
  // (the rest need not be read).
  bool Feed(std::string_view piece);
  // The names after category path `index`, in order of first mention, each
  // once, none empty.
  const std::vector<std::string>& Names(size_t index) const {
    return m_found[index].names;
  }

 private:
  struct Found {
    std::string path;
    std::vector<std::string> names;
    std::set<std::string> seen;
    bool pending = false;  // the current run follows this path
  };
  void EndRun(char terminator, std::string_view piece, size_t at);
  bool PathEndsAt(const std::string& path, std::string_view piece,
                  size_t at) const;
  void KeepRecent(std::string_view piece);

  std::vector<Found> m_found;
  std::string m_recent;  // the last bytes of the pieces before, "\" form
  size_t m_keep = 0;     // how many of them a path match needs
  std::string m_run;     // the name being read after a path
  bool m_pending = false;
  bool m_ended = false;
};

// The entry names after each occurrence of `categoryPath` (such as "crt\")
// in `headerText`, in order of first mention, each once, none empty. A null
// text or path, or a path not ending with "\", gives no names.
std::vector<std::string> FindEntryNames(const char* headerText,
                                        const char* categoryPath);

// Order of the entry selector: texts beginning with "<" ("<all>", "<root>")
// first, then ASCII letters without case, then raw bytes.
bool EntryItemLess(const std::string& left, const std::string& right);
