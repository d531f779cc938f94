// The held folder on Windows: a handle opened with every share mode (so the
// folder can still be renamed), and the file to delete opened relative to
// that handle with NtCreateFile, the system's counterpart of unlinkat: the
// name is looked up in the held folder itself, wherever it now is, never
// through a path that another folder could have taken over.
#include "platform/HeldFolder.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <winternl.h>

#include "platform/WideText.h"

namespace {

constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE AsHandle(intptr_t value) { return reinterpret_cast<HANDLE>(value); }

// The regular file `name` inside `folder`, opened for deletion without
// following a link of that name; null when there is none.
HANDLE OpenFileInFolder(HANDLE folder, std::wstring name) {
  UNICODE_STRING text;
  text.Buffer = name.data();
  text.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
  text.MaximumLength = text.Length;
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &text, OBJ_CASE_INSENSITIVE, folder,
                             nullptr);
  IO_STATUS_BLOCK io;
  HANDLE file = nullptr;
  const NTSTATUS status = NtCreateFile(
      &file, DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE, &attributes, &io,
      nullptr, 0, kShareAll, FILE_OPEN,
      FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT |
          FILE_SYNCHRONOUS_IO_NONALERT,
      nullptr, 0);
  return status >= 0 ? file : nullptr;
}

// Fills `info` for a regular file; false for anything else.
bool IsRegularFile(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  constexpr DWORD kNotRegular =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  return GetFileType(file) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & kNotRegular) == 0;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a,
              const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// True when the folder still holds the file `before` under `name`: a
// deletion that the system accepted but did not carry out (Wine, after the
// folder was renamed) is not reported as done.
bool StillThere(HANDLE folder, const std::wstring& name,
                const BY_HANDLE_FILE_INFORMATION& before) {
  HANDLE again = OpenFileInFolder(folder, name);
  if (again == nullptr) return false;
  BY_HANDLE_FILE_INFORMATION after;
  const bool same = GetFileInformationByHandle(again, &after) &&
                    SameFile(before, after);
  CloseHandle(again);
  return same;
}

}  // namespace

HeldFolder::HeldFolder(const std::string& nativePath) {
  if (nativePath.empty()) return;
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder;
  // FILE_TRAVERSE lets names be looked up relative to it.
  HANDLE folder = CreateFileW(SystemPathOf(nativePath).c_str(),
                              FILE_READ_ATTRIBUTES | FILE_TRAVERSE, kShareAll,
                              nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(folder, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    CloseHandle(folder);
    return;
  }
  m_folder = reinterpret_cast<intptr_t>(folder);
}

HeldFolder::~HeldFolder() {
  if (IsHeld()) CloseHandle(AsHandle(m_folder));
}

bool HeldFolder::DeleteRegularFile(const std::string& name) {
  if (!IsHeld() || name.empty() ||
      name.find_first_of("\\/:") != std::string::npos || name == "." ||
      name == "..") {
    return false;
  }
  const HANDLE folder = AsHandle(m_folder);
  const std::wstring wideName = WideFromUtf8(name);
  HANDLE file = OpenFileInFolder(folder, wideName);
  if (file == nullptr) return false;
  // Deleting through the file's own handle removes exactly the file checked.
  BY_HANDLE_FILE_INFORMATION info;
  FILE_DISPOSITION_INFO disposition{TRUE};
  const bool marked =
      IsRegularFile(file, info) &&
      SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                 sizeof disposition);
  CloseHandle(file);  // the file goes when its last handle closes
  return marked && !StillThere(folder, wideName, info);
}
