// A folder tree made for one test in the test temporary folder and removed
// with everything in it when the test ends. It serves GoogleTest and Qt Test
// programs alike: include <QTest> before this header in a Qt Test program;
// otherwise it reports through GoogleTest.
//
// When the folder cannot be made, the test fails (ADD_FAILURE, or
// QTest::qFail) and the tree stands at /dev/null: every path below it fails
// with "not a folder", even for root, so a failed tree can never make a
// test write into "/" or any real folder.
#pragma once

#if !defined(QFAIL)
#include <gtest/gtest.h>
#endif
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Paths.h"

class TempTree {
 public:
  TempTree() {
    std::string pattern = BaseFolder() + "/tarn_tree_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      const std::string message = "TempTree: cannot create a folder from " +
                                  pattern + ": " + strerror(errno);
      ReportFailure(message.c_str());
      return;
    }
    root_ = pattern;
    // Readable by everyone, so a test may list it with fewer rights.
    chmod(root_.c_str(), 0755);
  }
  ~TempTree() {
    if (!Created()) return;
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

  // Whether the folder was made; false after the failure was reported.
  bool Created() const { return root_ != kFailedRoot; }

  // The native path of `relative` ("a/b.h") below the root.
  std::string Path(const std::string& relative = "") const {
    return relative.empty() ? root_ : root_ + "/" + relative;
  }
  // The root as a library path ("\" separators).
  std::string LibraryRoot() const { return ToLibraryPath(root_.c_str()); }

  // Creates the file with its folders; nothing when the tree was not made.
  void AddFile(const std::string& relative, const std::string& text = "x") {
    if (!Created()) return;
    std::filesystem::path path(Path(relative));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void AddFolder(const std::string& relative) {
    if (Created()) std::filesystem::create_directories(Path(relative));
  }
  // A symbolic link at `relative` whose content is `target`.
  void AddLink(const std::string& relative, const std::string& target) {
    if (Created()) std::filesystem::create_symlink(target, Path(relative));
  }

 private:
  static constexpr const char* kFailedRoot = "/dev/null";

  // TEST_TMPDIR as both test frameworks read it, else TMPDIR, else /tmp.
  static std::string BaseFolder() {
    for (const char* name : {"TEST_TMPDIR", "TMPDIR"}) {
      const char* value = getenv(name);
      if (value != nullptr && *value != '\0') return value;
    }
    return "/tmp";
  }

  static void ReportFailure(const char* message) {
#if defined(QFAIL)
    QTest::qFail(message, __FILE__, __LINE__);
#else
    ADD_FAILURE() << message;
#endif
  }

  std::string root_ = kFailedRoot;
};
