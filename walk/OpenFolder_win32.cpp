// OpenFolder on Windows: an open folder is its full path in the system's
// long form ("\\?\C:\..."), so no length limit applies; its items come from
// FindFirstFileExW (basic information, large fetches), its files are read
// through CreateFileW/ReadFile with every share mode, so the listing never
// stands in the way of another program.
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/FolderEnum.h"
#include "platform/WideText.h"
#include "walk/FileListing.h"
#include "walk/FolderEntries.h"
#include "walk/LibraryExtensions.h"
#include "walk/OpenFolder.h"
#include "walk/SizedReads.h"
#include "walk/VersionTextReader.h"

namespace {

int LastErrno() { return ErrnoFromSystemError(GetLastError()); }

// A full path in the long form, whatever its length.
std::wstring LongFormOf(const std::string& path) {
  std::wstring wide = SystemPathOf(path);
  if (wide.empty() || wide.starts_with(L"\\\\?\\") ||
      wide.starts_with(L"\\\\.\\")) {
    return wide;
  }
  if (wide.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + wide.substr(2);
  return L"\\\\?\\" + wide;
}

std::wstring Join(const std::wstring& folder, std::string_view name) {
  std::wstring path = folder;
  if (path.empty() || path.back() != L'\\') path += L'\\';
  path += WideFromUtf8(name);
  return path;
}

bool IsDotOrDotDot(const wchar_t* name) {
  return name[0] == L'.' &&
         (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// The folder at `path`, when it is one; a link to one (a reparse point:
// a junction, a folder link, a volume mounted there) only when `link` says
// it may be. The include folder the user names is followed wherever it
// leads, as on Linux: Wine marks every mount point of the host that way,
// and Windows a volume mounted into a folder.
enum class Link { kRefused, kFollowed };

int CheckFolder(const std::wstring& path, Link link) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrno();
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ENOTDIR;
  if (link == Link::kRefused && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return ELOOP;
  }
  return 0;
}

uint64_t Join64(DWORD high, DWORD low) {
  return (static_cast<uint64_t>(high) << 32) | low;
}

void TakeTimeAndSize(const FILETIME& written, DWORD sizeHigh, DWORD sizeLow,
                     ListedFile& row) {
  row.statKnown = true;
  row.size = Join64(sizeHigh, sizeLow);
  row.lastWriteTime = Join64(written.dwHighDateTime, written.dwLowDateTime);
}

}  // namespace

char NativePathSeparator() { return '\\'; }

struct OpenFolder::Native {
  std::wstring path;  // long form, no trailing separator but for a root
};

OpenFolder::OpenFolder(std::unique_ptr<Native> native)
    : m_native(std::move(native)) {}
OpenFolder::~OpenFolder() = default;

int OpenFolder::Descriptor() const { return -1; }

int OpenFolder::OpenRoot(const std::string& path,
                         std::shared_ptr<OpenFolder>& folder) {
  auto native = std::make_unique<Native>();
  native->path = LongFormOf(path);
  if (native->path.empty()) return ENOENT;
  if (int error = CheckFolder(native->path, Link::kFollowed)) return error;
  folder.reset(new OpenFolder(std::move(native)));
  return 0;
}

int OpenFolder::OpenChild(std::string_view name,
                          std::shared_ptr<OpenFolder>& child) const {
  auto native = std::make_unique<Native>();
  native->path = Join(m_native->path, name);
  if (int error = CheckFolder(native->path, Link::kRefused)) return error;
  child.reset(new OpenFolder(std::move(native)));
  return 0;
}

// The parent by name: folders are held by their paths here, so the parent
// is the path without its last name.
int OpenFolder::OpenParent(const FolderIdentity&,
                           std::shared_ptr<OpenFolder>& parent) const {
  const size_t cut = m_native->path.rfind(L'\\');
  if (cut == std::wstring::npos) return ENOENT;
  auto native = std::make_unique<Native>();
  native->path = m_native->path.substr(0, cut);
  parent.reset(new OpenFolder(std::move(native)));
  return 0;
}

// Folders are held by path here: a folder found again by its path is taken
// as the one it was.
int OpenFolder::CheckIdentity(const FolderIdentity&) const { return 0; }

bool OpenFolder::Identify(FolderIdentity& identity) const {
  identity = FolderIdentity{};
  return true;
}

int OpenFolder::ReadEntries(FolderEntries& entries) const {
  entries.Clear();
  WIN32_FIND_DATAW item;
  const std::wstring pattern = Join(m_native->path, "*");
  HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &item,
                                 FindExSearchNameMatch, nullptr,
                                 FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    return code == ERROR_FILE_NOT_FOUND ? 0 : ErrnoFromSystemError(code);
  }
  int error = 0;
  do {
    if (IsDotOrDotDot(item.cFileName)) continue;
    const std::string name = Utf8FromWide(item.cFileName);
    const DWORD attributes = item.dwFileAttributes;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      // A link to a folder is not entered (no loops).
      if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT) && name[0] != '.') {
        entries.Add(name, true);
      }
    } else if (!(attributes & FILE_ATTRIBUTE_DEVICE) &&
               HasLibraryExtension(name.c_str())) {
      // A link to a file counts as that file.
      entries.AddFile(name,
                      Join64(item.ftLastWriteTime.dwHighDateTime,
                             item.ftLastWriteTime.dwLowDateTime),
                      Join64(item.nFileSizeHigh, item.nFileSizeLow));
    }
  } while (FindNextFileW(find, &item));
  const DWORD code = GetLastError();
  if (code != ERROR_NO_MORE_FILES) error = ErrnoFromSystemError(code);
  FindClose(find);
  entries.Sort();
  return error;
}

int OpenFolder::ReadFile(VersionTextReader& reader, ListedFile& row) const {
  const std::wstring path = Join(m_native->path, row.name);
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const int error = LastErrno();
    // The row still shows what the folder's record told about the file
    // (kept in the row by the walk), or what the system tells by name.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (row.lastWriteTime != FILE_TIME_INVALID) {
      row.statKnown = true;
    } else if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard,
                                    &data)) {
      TakeTimeAndSize(data.ftLastWriteTime, data.nFileSizeHigh,
                      data.nFileSizeLow, row);
    }
    return error;
  }
  int error = 0;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) {
    error = LastErrno();
  } else {
    TakeTimeAndSize(info.ftLastWriteTime, info.nFileSizeHigh, info.nFileSizeLow,
                    row);
    // Replaced by a folder, a pipe or a device since the folder was read:
    // no text, and nothing read from it.
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        GetFileType(file) == FILE_TYPE_DISK) {
      const uint64_t size = Join64(info.nFileSizeHigh, info.nFileSizeLow);
      error = reader.Read(
          StemOf(row.name),
          SizedReads(size, [file](char* buffer, size_t count) {
            DWORD got = 0;
            const DWORD want = static_cast<DWORD>(
                count < MAXDWORD ? count : static_cast<size_t>(MAXDWORD));
            if (!::ReadFile(file, buffer, want, &got, nullptr)) {
              return -static_cast<int64_t>(LastErrno());
            }
            return static_cast<int64_t>(got);
          }));
      if (error == 0 && reader.Result().Found()) {
        row.version = reader.Result().Value();
      }
    }
  }
  CloseHandle(file);
  return error;
}
