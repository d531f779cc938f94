// The close-time clean-up of arj32.exe beside the program.
#include "catalogue/ModuleFolder.h"

ArchiverCleanup::ArchiverCleanup()
    : m_folder(ProgramFolder(RunningProgramPath())) {}

ArchiverCleanup::ArchiverCleanup(const std::string& folder)
    : m_folder(folder) {}

bool ArchiverCleanup::Run() {
  return m_folder.DeleteRegularFile(ARCHIVER_COPY_NAME);
}
