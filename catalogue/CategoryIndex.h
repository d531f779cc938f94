// The category and entry selector indexes that carry a meaning of their own.
//
// The category indexes are the category selector's item positions, fixed by
// the dialog template: 0 every category, 1 the root files, 2 to 4 the
// categories whose entries a master header names, 5 a category without
// entries. Entry index 0 means every entry; with CATEGORY_ALL, entry index 1
// means the root files. The walk's filters, the catalogue and the faces all
// read the indexes from here.
#pragma once

inline constexpr int CATEGORY_ALL = 0;
inline constexpr int CATEGORY_ROOT = 1;
inline constexpr int CATEGORY_CRT = 2;
inline constexpr int CATEGORY_API = 3;
inline constexpr int CATEGORY_MFC = 4;
inline constexpr int CATEGORY_LIB = 5;
inline constexpr int CATEGORY_COUNT = 6;
// The category a window or a listing starts with when none is chosen.
inline constexpr int START_CATEGORY = CATEGORY_CRT;

inline constexpr int ENTRY_ALL = 0;
inline constexpr int ENTRY_ROOT = 1;  // only with CATEGORY_ALL
