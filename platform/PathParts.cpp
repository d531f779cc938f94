// Splitting a path into drive, folder, name and extension.
#include "platform/PathParts.h"

#include <cstring>

void PathParts::Clear() {
  szDrive.clear();
  szDir.clear();
  szName.clear();
  szExt.clear();
}

void SplitFileName(const char* path, PathParts& parts) {
  parts.Clear();
  if (!path) return;
  // Testing path[0] first keeps path[1] inside the string when the path is empty.
  if (path[0] != '\0' && path[1] == ':') {
    parts.szDrive.assign(path, 2);
    path += 2;
  }
  const char* nameStart = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '\\' || *p == '/') nameStart = p + 1;
  }
  parts.szDir.assign(path, nameStart);
  // The search starts after the last separator, so a folder's dot is never taken for an extension:
  // "a.b\c" gives the name "c" and no extension.
  const char* lastDot = std::strrchr(nameStart, '.');
  const char* nameEnd = lastDot ? lastDot : nameStart + std::strlen(nameStart);
  parts.szName.assign(nameStart, nameEnd);
  parts.szExt.assign(nameEnd);
}
