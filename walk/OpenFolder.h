// An open folder of the walk, and what the walk asks of the system through
// it: opening the include folder, a sub-folder or the parent again, reading
// the folder's usable items, and reading one listed file in it.
//
// Everything is opened relative to an open folder where the system allows,
// so no path is rebuilt per file and no path length limit applies. Each
// platform has its own implementation beside this header; results are the
// same on every platform: 0 or an errno value (ENOENT, EACCES, EMFILE, ...).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class FolderEntries;
class VersionTextReader;
struct ListedFile;

// Which folder an open folder is, to check that a folder opened again is
// the same one.
struct FolderIdentity {
  uint64_t device = 0;
  uint64_t index = 0;
  bool operator==(const FolderIdentity&) const = default;
};

// The separator of operating-system paths, as messages show them.
char NativePathSeparator();

class OpenFolder {
 public:
  ~OpenFolder();
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  // Opens the include folder at `path`, taken as the bytes it is (UTF-8 on
  // systems whose names are not bytes).
  static int OpenRoot(const std::string& path,
                      std::shared_ptr<OpenFolder>& folder);
  // Opens the sub-folder `name` of this folder, never through a link.
  int OpenChild(std::string_view name,
                std::shared_ptr<OpenFolder>& child) const;
  // Opens the parent of this folder again; ESTALE when it is no longer the
  // folder `expected` was taken from (moved while it was left).
  int OpenParent(const FolderIdentity& expected,
                 std::shared_ptr<OpenFolder>& parent) const;
  // This folder's identity; false when the system cannot tell it.
  bool Identify(FolderIdentity& identity) const;
  // 0 when this folder is the one `expected` was taken from; ESTALE (or
  // the errno of the failed look) when it is not.
  int CheckIdentity(const FolderIdentity& expected) const;

  // Fills `entries` with this folder's usable items, sorted. On a failure
  // the items read before it are kept and its errno is returned.
  int ReadEntries(FolderEntries& entries) const;

  // Fills `row`'s size, write time and version from the file `row.name` in
  // this folder. Returns 0, or the errno of what could not be done; the row
  // then keeps what could be learnt (statKnown false when the file could
  // not even be looked at).
  int ReadFile(VersionTextReader& reader, ListedFile& row) const;

  // The descriptor of the folder where the system has descriptors, for
  // readers that hand whole batches to the kernel; -1 elsewhere.
  int Descriptor() const;

 private:
  struct Native;
  explicit OpenFolder(std::unique_ptr<Native> native);
  std::unique_ptr<Native> m_native;
};
