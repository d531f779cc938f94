// Finding the program's folder by the last separator of its path.
#include "catalogue/ModuleFolder.h"

#include <cstring>

void CutToModuleFolder(const char* programPath, char* folder) {
  folder[0] = '\0';
  if (!programPath) return;
  std::strncpy(folder, programPath, MODULE_PATH_SIZE - 1);
  folder[MODULE_PATH_SIZE - 1] = '\0';
  // Back from the terminator to the last separator, never before the buffer.
  char* cursor = folder + std::strlen(folder);
  while (cursor > folder && *cursor != '\\') --cursor;
  *cursor = '\0';
}
