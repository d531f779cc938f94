// A folder held open from the moment it is taken, so that a later deletion
// reaches that very folder: renaming it, or putting a new folder in its
// place under the old name, never redirects the deletion to another folder.
#pragma once

#include <cstdint>
#include <string>

class HeldFolder {
 public:
  // Takes the folder at `nativePath` (system form, used as the bytes it is).
  // An empty path or one that names no folder leaves nothing held.
  explicit HeldFolder(const std::string& nativePath);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  bool IsHeld() const { return m_folder != kNotHeld; }

  // Deletes the regular file `name` (one name, no separator) from the held
  // folder, wherever that folder now is. A link, a folder or anything else
  // of that name stays, as does everything when nothing is held. True when
  // a file was deleted.
  bool DeleteRegularFile(const std::string& name);

 private:
  static constexpr intptr_t kNotHeld = -1;
  // A descriptor on Linux, the value of a HANDLE on Windows.
  intptr_t m_folder = kNotHeld;
};
