// The items of one folder that a listing can use, sorted as folder listings
// are sorted (ASCII letters without case, then the raw bytes).
//
// The platform's folder reader (OpenFolder::ReadEntries) fills it with
// folders whose names do not begin with a dot and with regular files (or
// links to them) that have a library extension; everything else is left
// out there. A name may hold "\" here: the walk decides what that means.
// Where the system's folder listing also tells a file's write time and
// size (Windows), they are kept with the file, for a row whose file cannot
// be opened later.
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
    m_records.clear();
  }
  // Adds one item; `name` holds no NUL.
  void Add(std::string_view name, bool folder);
  // Adds a file with the write time and size its folder record tells.
  void AddFile(std::string_view name, uint64_t lastWriteTime, uint64_t size);
  // Puts the items in listing order.
  void Sort();

  size_t Count() const { return m_items.size(); }
  // The name, NUL-terminated in place.
  std::string_view Name(size_t index) const {
    return std::string_view(m_names).substr(m_items[index].offset,
                                            m_items[index].length);
  }
  bool IsFolder(size_t index) const { return m_items[index].folder; }
  // The write time and size of the folder record of a file added with
  // them; false, with both untouched, for the others.
  bool Record(size_t index, uint64_t& lastWriteTime, uint64_t& size) const {
    const uint32_t record = m_items[index].record;
    if (record == kNoRecord) return false;
    lastWriteTime = m_records[record].lastWriteTime;
    size = m_records[record].size;
    return true;
  }

 private:
  static constexpr uint32_t kNoRecord = UINT32_MAX;
  struct Item {
    uint64_t offset;  // of the name in m_names (NUL-terminated there)
    uint32_t length;
    uint32_t record;  // in m_records, or kNoRecord
    bool folder;
  };
  struct FileRecord {
    uint64_t lastWriteTime;
    uint64_t size;
  };

  std::string m_names;
  std::vector<Item> m_items;
  std::vector<FileRecord> m_records;
};
