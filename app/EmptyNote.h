// What the file list says when a scan leaves it empty: that the category
// has no files, or what is wrong with the include folder.
#pragma once

#include <QString>
#include <string>

#include "catalogue/IncludeFolder.h"

// "No files in this category" when `check` found nothing wrong, otherwise
// "<folder>: does not exist", "<folder>: is not a folder", "<folder>:
// permission denied" (or the system's reason for another read failure),
// with `includeDir` shown as the window shows library text.
QString EmptyListNote(const FolderCheck& check, const std::string& includeDir);
