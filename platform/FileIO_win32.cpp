// Win32 implementation of PlatformFile: CreateFileW, ReadFile, WriteFile.
#include "platform/FileIO.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/Paths.h"
#include "platform/WideText.h"

namespace {

// Others may read, write, rename and delete the file while it is open.
constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The most one ReadFile or WriteFile call is asked to move.
constexpr size_t kLargestTransfer = size_t{1} << 30;

HANDLE AsHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }
FileHandle FromHandle(HANDLE handle) {
  return reinterpret_cast<FileHandle>(handle);
}

void SetErrnoFromLastError() { errno = ErrnoFromSystemError(GetLastError()); }

// Why an existing path could not be opened as a file: a folder says EISDIR.
int OpenFailure(const std::wstring& path) {
  const int error = ErrnoFromSystemError(GetLastError());
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return EISDIR;
  }
  return error;
}

// Only files on a disk are read: a pipe, a console or a device is refused
// before anything is read, so none of them can hang a caller.
int KindFailure(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return EINVAL;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) {
    return ErrnoFromSystemError(GetLastError());
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
  return 0;
}

}  // namespace

bool PlatformFile::OpenNativeForReading(const char* nativePath) {
  Close();
  if (!nativePath || *nativePath == '\0') {
    errno = nativePath ? ENOENT : EINVAL;
    return false;
  }
  const std::wstring path = SystemPathOf(nativePath);
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = OpenFailure(path);
    return false;
  }
  LARGE_INTEGER size;
  int error = KindFailure(handle);
  if (error == 0 && !GetFileSizeEx(handle, &size)) {
    error = ErrnoFromSystemError(GetLastError());
  }
  if (error != 0) {
    CloseHandle(handle);
    errno = error;
    return false;
  }
  m_file = FromHandle(handle);
  m_sizeAtOpen = size.QuadPart;
  return true;
}

bool PlatformFile::OpenForWriting(const char* libraryPath) {
  Close();
  if (!libraryPath || *libraryPath == '\0') return false;
  const std::wstring path = SystemPathOf(ToNativePath(libraryPath));
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    SetErrnoFromLastError();
    return false;
  }
  m_file = FromHandle(handle);
  return true;
}

int64_t PlatformFile::GetSize() const {
  if (m_file != kNoFile && m_sizeAtOpen >= 0) return m_sizeAtOpen;
  LARGE_INTEGER size;
  if (m_file == kNoFile || !GetFileSizeEx(AsHandle(m_file), &size)) return -1;
  return size.QuadPart;
}

int64_t ReadFromDescriptor(FileHandle file, void* buffer, size_t count) {
  char* next = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    const size_t want = std::min(count - done, kLargestTransfer);
    DWORD got = 0;
    if (!ReadFile(AsHandle(file), next + done, static_cast<DWORD>(want), &got,
                  nullptr)) {
      // A pipe's writer that went away is the end of its data.
      if (GetLastError() == ERROR_BROKEN_PIPE) break;
      SetErrnoFromLastError();
      return -1;
    }
    if (got == 0) break;
    done += got;
  }
  return static_cast<int64_t>(done);
}

bool PlatformFile::WriteExact(const void* data, size_t count) {
  if (m_file == kNoFile) return false;
  const char* next = static_cast<const char*>(data);
  size_t done = 0;
  while (done < count) {
    const size_t want = std::min(count - done, kLargestTransfer);
    DWORD put = 0;
    if (!WriteFile(AsHandle(m_file), next + done, static_cast<DWORD>(want),
                   &put, nullptr) ||
        put == 0) {
      SetErrnoFromLastError();
      return false;
    }
    done += put;
  }
  return true;
}

bool PlatformFile::Close() {
  if (m_file == kNoFile) return true;
  HANDLE handle = AsHandle(m_file);
  m_file = kNoFile;
  m_sizeAtOpen = -1;
  return CloseHandle(handle) != 0;
}
