// A folder tree made for one test in the test temporary folder and removed
// with everything in it when the test ends. It serves GoogleTest and Qt Test
// programs alike, on Linux and on Windows: include <QTest> before this header
// in a Qt Test program; otherwise it reports through GoogleTest.
//
// When the folder cannot be made, the test fails (ADD_FAILURE, or
// QTest::qFail) and the tree stands below the test program's own file:
// every path below it fails with "not a folder", even for root, so a failed
// tree can never make a test write into "/" or any real folder.
#pragma once

#if !defined(QFAIL)
#include <gtest/gtest.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "platform/Paths.h"
#include "platform/SystemInfo.h"

class TempTree {
 public:
  TempTree() {
    namespace fs = std::filesystem;
    const std::string base = BaseFolder();
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
      char name[32];
      std::snprintf(name, sizeof name, "/tarn_tree_%016llx",
                    static_cast<unsigned long long>(random()));
      const std::string candidate = base + name;
      if (fs::create_directory(candidate, error)) {
        root_ = candidate;
        break;
      }
      if (error) break;  // anything but "already there" ends the attempts
    }
    if (!Created()) {
      const std::string message = "TempTree: cannot create a folder in " +
                                  base + ": " + error.message();
      ReportFailure(message.c_str());
      return;
    }
    // Readable by everyone, so a test may list it with fewer rights.
    fs::permissions(root_, kOpenFolder, error);
  }
  ~TempTree() {
    if (!Created()) return;
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (auto& item : fs::recursive_directory_iterator(
             root_, fs::directory_options::skip_permission_denied, ignored)) {
      if (item.is_directory(ignored) && !item.is_symlink(ignored)) {
        fs::permissions(item.path(), kOpenFolder, ignored);
      }
    }
    fs::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // Whether the folder was made; false after the failure was reported.
  bool Created() const { return root_ != FailedRoot(); }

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
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary) << text;
  }
  void AddFolder(const std::string& relative) {
    std::error_code ignored;
    if (Created()) std::filesystem::create_directories(Path(relative), ignored);
  }
  // A symbolic link at `relative` whose content is `target`; false when it
  // could not be made (a Windows account without the right to make links).
  bool AddLink(const std::string& relative, const std::string& target) {
    std::error_code error;
    if (Created()) std::filesystem::create_symlink(target, Path(relative), error);
    return Created() && !error;
  }

 private:
  static constexpr std::filesystem::perms kOpenFolder =
      std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
      std::filesystem::perms::others_exec;

  // Below the running program's own file, which no folder can be.
  static std::string FailedRoot() {
    static const std::string root = RunningProgramPath() + "/no_tree";
    return root;
  }

  // TEST_TMPDIR as both test frameworks read it, else the system's
  // temporary folder (TMPDIR or /tmp on Linux, TEMP on Windows).
  static std::string BaseFolder() {
    const char* value = std::getenv("TEST_TMPDIR");
    if (value != nullptr && *value != '\0') return value;
    std::error_code error;
    std::string folder = std::filesystem::temp_directory_path(error).string();
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
      folder.pop_back();
    return error ? std::string("/tmp") : folder;
  }

  static void ReportFailure(const char* message) {
#if defined(QFAIL)
    QTest::qFail(message, __FILE__, __LINE__);
#else
    ADD_FAILURE() << message;
#endif
  }

  std::string root_ = FailedRoot();
};
