// The clean-up of "arj32.exe" beside the program, which runs when the window
// closes. The program's folder is taken when the window starts and held, so
// that only the file beside the running program can ever be deleted: a
// folder renamed meanwhile is still found, and a new folder made under its
// old name is never touched.
#pragma once

#include <string>

#include "platform/HeldFolder.h"
#include "platform/SystemInfo.h"  // RunningProgramPath, ProgramFolder

// The archiver copy's file name.
inline constexpr const char ARCHIVER_COPY_NAME[] = "arj32.exe";

// The running program's folder, taken at construction; Run deletes the
// archiver copy from that very folder.
class ArchiverCleanup {
 public:
  // Takes the running program's folder.
  ArchiverCleanup();
  // Takes `folder` (system form, as the bytes it is); an empty text takes
  // no folder.
  explicit ArchiverCleanup(const std::string& folder);

  // Deletes arj32.exe from the folder taken when it is a regular file (a
  // link or a folder of that name stays); true when a file was deleted.
  bool Run();

 private:
  HeldFolder m_folder;
};
