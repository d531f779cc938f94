// The program's path and folder, and the machine's names, as the built-in
// macros and the program's own look-ups see them.
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "charset/AsciiCase.h"
#include "platform/FolderProbe.h"
#include "tests/support/HostSystem.h"

namespace {

// Checks the running program's path, the folder cut from a program path and, on Windows, the
// system's folders and names. GetProgramFilePath answers in library form, with backslashes on both
// systems, while ProgramFolder follows the host's own separators, so the expected values depend on
// kHostIsWindows. Path endings are compared without ASCII case, and a tail longer than the text is
// no match.
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         EqualNoCaseAscii(std::string_view(text).substr(text.size() - tail.size()),
                          tail);
}

}  // namespace

TEST(SystemInfo, ProgramPathIsAbsoluteInLibraryForm) {
  const std::string path = GetProgramFilePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.find('/'), std::string::npos);
  const std::string name =
      kHostIsWindows ? "\\SystemInfo_test.exe" : "\\SystemInfo_test";
  EXPECT_TRUE(EndsWithNoCase(path, name)) << path;
  if (kHostIsWindows) {
    // Skips the drive letter: in C:\x the characters at 1 and 2 are the colon and the backslash.
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
  } else {
    EXPECT_EQ(path.front(), '\\');
  }
}

TEST(SystemInfo, RunningProgramSitsInAFolder) {
  const std::string folder = ProgramFolder(RunningProgramPath());
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(IsFolderPath(folder)) << folder;
}

TEST(SystemInfo, ProgramFolderIsCutAtTheLastSeparator) {
  // 1 + 300 + 4 = 305 characters, past the 260 of Windows' MAX_PATH.
  const std::string deep = "/" + std::string(300, 'd') + "/bin";
  struct Case {
    std::string program;
    std::string folder;
  };
  const Case linuxCases[] = {
      {"/usr/bin/tarnlib", "/usr/bin"},
      {"/tarnlib", "/"},
      {"tarnlib", ""},
      {"", ""},
      {"/opt/p\\q/tarnlib", "/opt/p\\q"},  // "\" is part of a name
      {deep + "/tarnlib", deep},           // no length cut
  };
  const Case windowsCases[] = {
      {"C:\\Program Files\\TarnLib\\tarnlib.exe", "C:\\Program Files\\TarnLib"},
      {"C:\\tarnlib.exe", "C:\\"},  // the root, not the drive's current folder
      {"D:/tools/tarnlib.exe", "D:/tools"},
      {"\\\\server\\share\\tarnlib.exe", "\\\\server\\share"},
      {"tarnlib.exe", ""},
      {"", ""},
      {"C:" + deep + "\\tarnlib.exe", "C:" + deep},  // no length cut
  };
  // Only the host's own table runs, because a backslash separates folders on Windows but belongs
  // to the name on Linux. The arrays differ in length, so spans give both branches of the
  // conditional one type.
  for (const Case& c : kHostIsWindows ? std::span<const Case>(windowsCases)
                                      : std::span<const Case>(linuxCases)) {
    EXPECT_EQ(ProgramFolder(c.program), c.folder) << c.program;
  }
}

TEST(SystemInfo, WindowsFoldersAndNames) {
  if (!kHostIsWindows) GTEST_SKIP() << "Linux names: SystemInfo_posix_test";
  const std::string system = GetSystemDirectoryPath();
  const std::string windows = GetInstallDirectoryPath();
  EXPECT_TRUE(EndsWithNoCase(system, "\\system32")) << system;
  EXPECT_TRUE(IsFolderPath(system)) << system;
  EXPECT_TRUE(IsFolderPath(windows)) << windows;
  // substr cuts its count to what is there, so a system path shorter than the Windows folder
  // compares unequal and does not throw.
  EXPECT_TRUE(EqualNoCaseAscii(std::string_view(system).substr(0, windows.size()),
                               windows))
      << system << " is not in " << windows;
  EXPECT_FALSE(GetLogonUserName().empty());
  EXPECT_FALSE(GetComputerHostName().empty());
}
