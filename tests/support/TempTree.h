// A folder tree made for one test in the test temporary folder and removed
// with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Paths.h"

class TempTree {
 public:
  TempTree() {
    std::string pattern = testing::TempDir() + "/tarn_tree_XXXXXX";
    root_ = mkdtemp(pattern.data()) ? pattern : std::string();
    // Readable by everyone, so a test may list it with fewer rights.
    chmod(root_.c_str(), 0755);
  }
  ~TempTree() {
    std::error_code ignored;
    for (auto& item : std::filesystem::recursive_directory_iterator(
             root_, std::filesystem::directory_options::skip_permission_denied,
             ignored)) {
      if (item.is_directory(ignored) && !item.is_symlink(ignored)) {
        chmod(item.path().c_str(), 0755);
      }
    }
    std::filesystem::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The native path of `relative` ("a/b.h") below the root.
  std::string Path(const std::string& relative = "") const {
    return relative.empty() ? root_ : root_ + "/" + relative;
  }
  // The root as a library path ("\" separators).
  std::string LibraryRoot() const { return ToLibraryPath(root_.c_str()); }

  // Creates the file with its folders.
  void AddFile(const std::string& relative, const std::string& text = "x") {
    std::filesystem::path path(Path(relative));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void AddFolder(const std::string& relative) {
    std::filesystem::create_directories(Path(relative));
  }
  // A symbolic link at `relative` whose content is `target`.
  void AddLink(const std::string& relative, const std::string& target) {
    std::filesystem::create_symlink(target, Path(relative));
  }

 private:
  std::string root_;
};
