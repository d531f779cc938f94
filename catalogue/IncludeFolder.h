// The include folder a user names, checked before anything is scanned, and
// the bundled sample library used when none is named.
#pragma once

#include <string>

// What is wrong with an include folder argument.
enum class FolderFault {
  NONE,
  EMPTY,       // the argument is an empty text
  MISSING,     // no such file or folder
  NOT_FOLDER,  // it names a file or another non-folder
  UNREADABLE,  // a folder that cannot be listed or entered (errno in `error`)
};

struct FolderCheck {
  FolderFault fault = FolderFault::NONE;
  int error = 0;  // errno of the failed call; 0 when none
  std::string
      message;  // one line naming the folder and the reason; empty if fine
};

// Checks `path` (operating-system path, used as the bytes it is) as the
// folder to scan: it must be a folder that can be listed and entered.
FolderCheck CheckIncludeFolder(const std::string& path);

// The sample library's folder for the program at `programPath`: where an
// installed program finds it, or beside the program (where a build puts a
// copy); empty when neither holds it.
std::string FindSampleLibrary(const std::string& programPath);
// The same for the running program.
std::string FindSampleLibrary();
