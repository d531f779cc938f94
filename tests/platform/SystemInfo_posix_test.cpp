// The Linux counterparts of the system names: the account, the host and the
// fixed folders.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/SystemInfo.h"

TEST(SystemInfo, NamesMatchTheAccountAndTheHost) {
  struct passwd* entry = getpwuid(geteuid());
  EXPECT_EQ(GetLogonUserName(), entry ? entry->pw_name : "");
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(GetComputerHostName(), host);
  EXPECT_EQ(GetSystemDirectoryPath(), "\\usr\\lib");
  EXPECT_EQ(GetInstallDirectoryPath(), "\\etc");
}
