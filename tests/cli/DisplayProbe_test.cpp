// X display names: where each one points, and the names that point nowhere;
// the platform plugins the probe looks for.
#include "cli/DisplayProbe.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/support/TempTree.h"

namespace {

TEST(DisplayProbe, ReadsXDisplayNames) {
  const struct {
    const char* name;
    const char* host;
    int number;
  } cases[] = {
      {":0", "", 0},
      {":1.0", "", 1},
      {"unix:2", "", 2},
      {"unix/:3", "", 3},
      {"localhost:10.0", "localhost", 10},
      {"tcp/example.org:4", "example.org", 4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    XDisplayAddress address;
    ASSERT_TRUE(ParseXDisplay(test.name, address));
    EXPECT_EQ(address.host, test.host);
    EXPECT_EQ(address.number, test.number);
  }
  for (const char* bad : {"", "0", ":", ":x", "host:", ":123456"}) {
    SCOPED_TRACE(bad);
    XDisplayAddress address;
    EXPECT_FALSE(ParseXDisplay(bad, address));
  }
  XDisplayAddress address;
  EXPECT_FALSE(ParseXDisplay(nullptr, address));
}

// A platform counts only where Qt would find its plugin: in the folder
// QT_QPA_PLATFORM_PLUGIN_PATH names, or below an entry of QT_PLUGIN_PATH.
TEST(DisplayProbe, LooksForPlatformPluginsWhereQtDoes) {
  if (PlatformPluginExists("tarn-no-such-platform"))
    GTEST_SKIP() << "the build has no window, so every platform is trusted";
  TempTree plugins;
  plugins.AddFile("platforms/libqtarnone.so", "");
  plugins.AddFile("direct/libqwayland-egl.so", "");
  const std::string pluginPath = "/nonexistent:" + plugins.Path();
  setenv("QT_PLUGIN_PATH", pluginPath.c_str(), 1);
  setenv("QT_QPA_PLATFORM_PLUGIN_PATH", plugins.Path("direct").c_str(), 1);
  EXPECT_TRUE(PlatformPluginExists("tarnone"));
  EXPECT_TRUE(PlatformPluginExists("wayland-egl"));
  EXPECT_FALSE(PlatformPluginExists("tarntwo"));
  unsetenv("QT_PLUGIN_PATH");
  unsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
  EXPECT_FALSE(PlatformPluginExists("tarnone"));
}

}  // namespace
