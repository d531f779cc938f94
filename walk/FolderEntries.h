// The items of one open folder that a listing can use, read straight from
// the kernel's directory records and sorted as folder listings are sorted
// (ASCII letters without case, then the raw bytes).
//
// Only what the record itself tells is asked for: the item's type comes
// from the directory record, and an item is stat'ed only when the file
// system reports no type or the item is a symbolic link with a library
// extension. Folders whose names begin with a dot, files without a library
// extension, names holding "\" and everything that is neither a folder nor
// a regular file (or a link to one) are left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FolderEntries {
 public:
  // Reads the records of the open folder `folderFd` into this object,
  // replacing what it held. `buffer` is the caller's reusable space for the
  // raw records. False, with `error` set to the errno, when reading the
  // records failed; the items read before the failure are kept.
  bool Read(int folderFd, std::vector<char>& buffer, int& error);

  size_t Count() const { return m_items.size(); }
  std::string_view Name(size_t index) const {
    return std::string_view(m_names).substr(m_items[index].offset,
                                            m_items[index].length);
  }
  bool IsFolder(size_t index) const { return m_items[index].folder; }

 private:
  struct Item {
    uint32_t offset;  // of the name in m_names (NUL-terminated there)
    uint32_t length;
    bool folder;
  };
  void Add(const char* name, size_t length, bool folder);
  void Sort();

  std::string m_names;
  std::vector<Item> m_items;
};

