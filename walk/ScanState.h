// The state of one scan of the include directory: the selection it was asked
// for, the running path fields the row callback reads, and the row count.
//
// The walk of the listing (walk/FileListing.h) fills one of these per scan
// for its filters. The per-file callback walk below (WalkFolder,
// ScanSelection) is kept as the reference that the listing is tested
// against; the program itself does not call it.
//
// Paths are library paths ("\" separators). The walk starts at
// m_strIncludeDir and visits every folder below it depth first; the category
// and entry selection decide which library files are handed to the callback.
#pragma once

#include <cstdint>

#include "platform/FolderEnum.h"
#include "string/LibString.h"
#include "walk/CategoryIndex.h"

class ScanState;

// Called once per accepted file, in depth-first listing order. `state` is the
// walking object (m_strEntryPath and m_strFilePath describe the file), `folder`
// the folder being listed, `row` the number of files accepted before this one,
// `user` the pointer handed to the walk. The result is ignored.
using FileRowCallback = int32_t (*)(ScanState& state, const char* folder,
                                    int32_t row, const FoundFile& file,
                                    void* user);

class ScanState {
 public:
  // Sets m_strIncludeDir from a path in operating-system form ("/"), without
  // trailing separators (a lone root separator stays).
  void SetIncludeDir(const char* nativePath);

  // Copies a selection into the state fields and zeroes m_nRows: the category
  // text counts only for indexes 2 and up and the entry text only for indexes
  // 1 and up (-1 means no selection); m_nPrefixLen becomes the length of the
  // include directory plus that of the category text.
  void ApplySelection(int category, const char* categoryText, int entry,
                      const char* entryText);

  // ApplySelection, then a walk of m_strIncludeDir with `callback` and `user`.
  // Returns m_nRows, the number of accepted files.
  int ScanSelection(int category, const char* categoryText, int entry,
                    const char* entryText, FileRowCallback callback,
                    void* user);

  // Walks `folder` (library path, no trailing separator) and everything
  // below it, calling `callback` (may be null) for each accepted file and
  // counting it in m_nRows. A folder that cannot be listed adds nothing.
  void WalkFolder(const char* folder, FileRowCallback callback, void* user);

  // Folder of the current file relative to the category folder (to the
  // include directory when no category is selected); empty at the top.
  LibString m_strEntryPath;
  // Full library path of the current file.
  LibString m_strFilePath;
  // Category selector index: 0 all, 1 root, 2-5 crt, api, mfc, lib.
  int32_t m_nCategory = 0;
  // Category text; empty when m_nCategory is below 2.
  LibString m_strCategory;
  // Entry selector index: 0 all entries; with category 0, 1 the root files.
  int32_t m_nEntry = 0;
  // Entry text ("Sub", or "crt\Sub" with category 0); empty below index 1.
  LibString m_strEntry;
  // Root of every walk, library path without trailing separator.
  LibString m_strIncludeDir;
  // Length of m_strIncludeDir plus that of m_strCategory: where the walk
  // cuts the entry path out of a folder path.
  int32_t m_nPrefixLen = 0;
  // Files accepted by the current or last walk.
  int32_t m_nRows = 0;
};
