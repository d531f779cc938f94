// Entry names of a category as the library's master header mentions them,
// and the order of the entry selector.
//
// The master header names a category's entries in its include paths, such
// as crt\alpha\a.h or crt/alpha/a.h: the entry is the folder after the
// category path. "/" counts as "\". A mention whose name would run into a
// line end, a double quote, "<", ">" or the end of the text is a file
// directly in the category folder and names no entry.
#pragma once

#include <string>
#include <vector>

// The entry names after each occurrence of `categoryPath` (such as "crt\")
// in `headerText`, in order of first mention, each once, none empty. A null
// text or path gives no names.
std::vector<std::string> FindEntryNames(const char* headerText,
                                        const char* categoryPath);

// Order of the entry selector: texts beginning with "<" ("<all>", "<root>")
// first, then ASCII letters without case, then raw bytes.
bool EntryItemLess(const std::string& left, const std::string& right);

// The index at which `item` joins the sorted `items`: after every item that
// does not sort after it, so equal items keep the order they were added in.
int EntryInsertIndex(const std::vector<std::string>& items,
                     const std::string& item);
