// A look at a path that should name a folder, before anything is walked, and
// the lexical clean-up of such paths. Paths are in the system's own form and
// used as the bytes they are (UTF-8 on Windows).
#pragma once

#include <string>

// What the system says about a path.
struct FolderProbe {
  // errno of a failed look: ENOENT or ENOTDIR when nothing is there;
  // 0 when the path names something.
  int lookError = 0;
  bool isFolder = false;
  // For a folder: 0 when it can be listed and the items in it reached,
  // otherwise the errno of what failed (EACCES for missing rights).
  int accessError = 0;
};

FolderProbe ProbeFolder(const std::string& nativePath);

// True when `nativePath` names a folder (a link to one counts).
bool IsFolderPath(const std::string& nativePath);

// The path with "." and ".." resolved lexically and separators made single
// (the system's own separator on Windows), without a trailing separator
// unless it is a root folder.
std::string NormalFolderPath(const std::string& nativePath);
