// Program path and machine names as the built-in macros see them.
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

TEST(SystemInfo, ProgramPathIsAbsoluteInLibraryForm) {
  std::string path = GetProgramFilePath();
  EXPECT_EQ(path.find('/'), std::string::npos);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '\\');
  EXPECT_TRUE(path.ends_with("\\SystemInfo_test")) << path;
}

TEST(SystemInfo, NamesMatchTheAccountAndTheHost) {
  struct passwd* entry = getpwuid(geteuid());
  EXPECT_EQ(GetLogonUserName(), entry ? entry->pw_name : "");
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(GetComputerHostName(), host);
  EXPECT_EQ(GetSystemDirectoryPath(), "\\usr\\lib");
  EXPECT_EQ(GetInstallDirectoryPath(), "\\etc");
}
