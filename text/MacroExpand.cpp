// ExpandMacro's three stages (environment, built-in names, caller) and the
// parts of the program path.
#include "text/MacroExpand.h"

#include <cstring>
#include <string>
#include <vector>

#include "charset/AsciiCase.h"
#include "platform/Environment.h"
#include "platform/SystemInfo.h"

namespace {

std::string GetModulePart(int part) {
  std::string path = GetProgramFilePath();
  size_t slash = path.rfind('\\');
  // A path without any separator is all name and no folder.
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  size_t folderEnd = slash == std::string::npos ? 0 : slash;
  switch (part) {
    case MODULE_FULL:
      return path;
    case MODULE_FOLDER:
      return path.substr(0, folderEnd);
    case MODULE_NAME:
      return path.substr(nameStart);
    default:
      return std::string();
  }
}

struct BuiltInName {
  const char* span;
  std::string (*value)();
};

// Searched in this order; the first whole-span match decides.
const BuiltInName kBuiltInNames[] = {
    {"%app_full%", [] { return GetModulePart(MODULE_FULL); }},
    {"%app_path%", [] { return GetModulePart(MODULE_FOLDER); }},
    {"%app_name%", [] { return GetModulePart(MODULE_NAME); }},
    {"%sys_dir%", GetSystemDirectoryPath},
    {"%win_dir%", GetInstallDirectoryPath},
    {"%user_name%", GetLogonUserName},
    {"%cmp_name%", GetComputerHostName},
};

// Replaces `value` by a built-in name's value; false (value untouched) when
// the text names none or its value is not available.
bool ResolveBuiltIn(const char* text, std::string& value) {
  for (const BuiltInName& name : kBuiltInNames) {
    if (!EqualNoCaseAscii(text, name.span)) continue;
    std::string found = name.value();
    if (found.empty()) return false;
    value = found;
    return true;
  }
  return false;
}

// Asks the caller's resolver; `value` is replaced only when it knows the name.
void ResolveByCallback(const char* text, MacroCallback callback, void* userData,
                       std::string& value, int& resolved) {
  int length = callback(text, nullptr, nullptr, userData);
  if (length <= 0) return;
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  callback(text, buffer.data(), &resolved, userData);
  // A resolver that forgets the terminator must not make us read past it.
  buffer[static_cast<size_t>(length)] = '\0';
  value = buffer.data();
}

}  // namespace

int ExpandMacro(const char* text, char* output, int* resolvedOut,
                MacroCallback callback, void* userData) {
  if (!text) return 0;
  bool notFound = false;
  std::string value = ExpandEnvironmentText(text, &notFound);
  int resolved = 1;
  if (notFound || value == text) {
    resolved = ResolveBuiltIn(text, value) ? 1 : 0;
  }
  if (!resolved && callback) {
    ResolveByCallback(text, callback, userData, value, resolved);
  }
  // A value is a C text: it ends at its first NUL.
  size_t length = std::strlen(value.c_str());
  if (output) std::memcpy(output, value.c_str(), length + 1);
  if (resolvedOut) *resolvedOut = resolved;
  return static_cast<int>(length);
}

int GetModulePathPart(char* output, int part) {
  std::string value = GetModulePart(part);
  if (output) std::memcpy(output, value.c_str(), value.size() + 1);
  return static_cast<int>(value.size());
}
