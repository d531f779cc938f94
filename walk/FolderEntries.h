// The items of one folder that a listing can use, sorted as folder listings
// are sorted (ASCII letters without case, then the raw bytes).
//
// The platform's folder reader (OpenFolder::ReadEntries) fills it with
// folders whose names do not begin with a dot and with regular files (or
// links to them) that have a library extension; everything else is left
// out there. A name may hold "\" here: the walk decides what that means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FolderEntries {
 public:
  void Clear() {
    m_names.clear();
    m_items.clear();
  }
  // Adds one item; `name` holds no NUL.
  void Add(std::string_view name, bool folder);
  // Puts the items in listing order.
  void Sort();

  size_t Count() const { return m_items.size(); }
  // The name, NUL-terminated in place.
  std::string_view Name(size_t index) const {
    return std::string_view(m_names).substr(m_items[index].offset,
                                            m_items[index].length);
  }
  bool IsFolder(size_t index) const { return m_items[index].folder; }

 private:
  struct Item {
    uint64_t offset;  // of the name in m_names (NUL-terminated there)
    uint32_t length;
    bool folder;
  };

  std::string m_names;
  std::vector<Item> m_items;
};
