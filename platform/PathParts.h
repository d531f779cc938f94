// A file path split into drive, folder, name and extension.
//
// The rules are those of the C run-time's path splitting: both "\" and "/"
// end the folder part, a drive is a letter and a colon at the very start,
// and the extension runs from the last dot of the name to its end, dot
// included. A name may be empty: ".clw" has the name "" and the extension
// ".clw". The parts grow with the path; there is no length limit.
#pragma once

#include <string>

struct PathParts {
  std::string szDrive;  // "D:" or empty
  std::string szDir;    // folder part with its trailing separator, or empty
  std::string szName;   // name without the extension, may be empty
  std::string szExt;    // ".ext" from the last dot of the name, or empty

  // Empties all four parts.
  void Clear();
};

// Splits `path` into `parts`, replacing what they held; a null path gives
// four empty parts.
void SplitFileName(const char* path, PathParts& parts);
