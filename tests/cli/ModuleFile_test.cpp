// The window module as the program finds it beside a copy of itself:
// missing, cut short, a FIFO or a folder, each ending with one message and
// status 2, never a signal or a hang; and a real module whose toolkit
// cannot start, which falls back to the listing; and a stand-in module whose
// window fails before or after it has started. The display is a platform the probe trusts: a made-up plugin
// name whose plugin file exists where Qt would look for it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/catalogue/CatalogueTree.h"
#include "tests/cli/ProgramRun.h"

namespace {

const std::string kBuiltModule =
    std::filesystem::path(TARNLIB_EXE).parent_path() / "tarnlib-window.so";

class ModuleFileTest : public testing::Test {
 protected:
  ModuleFileTest() {
    m_place.AddFolder("bin");
    std::filesystem::copy_file(TARNLIB_EXE, m_place.Path("bin/tarnlib"));
    m_place.AddFile("platforms/libqtarntest.so", "");
    m_platforms = m_place.Path("platforms");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_PLUGIN_PATH"})
      m_setup.environment.emplace_back(name, nullptr);
    m_setup.environment.emplace_back("QT_QPA_PLATFORM", "tarntest");
    m_setup.environment.emplace_back("QT_QPA_PLATFORM_PLUGIN_PATH",
                                     m_platforms.c_str());
    m_setup.program = m_place.Path("bin/tarnlib");
  }

  std::string Module() const { return m_place.Path("bin/tarnlib-window.so"); }

  // Runs the copy's window on the library; expects one message line that
  // starts with `start`, status 2 and no listing.
  void ExpectRefused(const std::string& start) {
    const ProgramRun run = RunTarnlib({m_library.Path()}, m_setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }

  CatalogueTree m_library;
  TempTree m_place;
  std::string m_platforms;
  RunSetup m_setup;
};

TEST_F(ModuleFileTest, MissingModuleIsReported) {
  ExpectRefused("tarnlib: cannot load the window: " + m_place.Path("bin") +
                "/../lib/tarnlib/tarnlib-window.so: No such file");
}

TEST_F(ModuleFileTest, TruncatedModuleIsRefusedBeforeLoading) {
  if (!std::filesystem::exists(kBuiltModule))
    GTEST_SKIP() << "the window module is not built";
  for (uintmax_t size : {1u, 63u, 64u, 4096u, 20000u, 65536u, 100000u}) {
    SCOPED_TRACE(size);
    std::filesystem::copy_file(kBuiltModule, Module(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(Module(), size);
    ExpectRefused("tarnlib: cannot load the window: " + Module() + ": is ");
  }
}

TEST_F(ModuleFileTest, ModuleThatIsNoFileIsRefused) {
  ASSERT_EQ(mkfifo(Module().c_str(), 0600), 0);
  ExpectRefused("tarnlib: cannot load the window: " + Module() +
                ": is not a regular file");
  std::filesystem::remove(Module());
  m_place.AddFolder("bin/tarnlib-window.so");
  ExpectRefused("tarnlib: cannot load the window: " + Module() +
                ": is not a regular file");
}

TEST_F(ModuleFileTest, ModuleOfAnotherKindIsRefused) {
  m_place.AddFile("bin/tarnlib-window.so", "#!/bin/sh\n" + std::string(200, '#'));
  ExpectRefused("tarnlib: cannot load the window: " + Module() +
                ": is not a shared object for this machine");
}

// The real module on a platform whose plugin is no plugin: the toolkit
// aborts while starting; only the window's process ends, and the program
// prints the note and the listing instead, as without a display.
TEST_F(ModuleFileTest, ToolkitThatCannotStartFallsBackToTheListing) {
  if (!std::filesystem::exists(kBuiltModule))
    GTEST_SKIP() << "the window module is not built";
  std::filesystem::copy_file(kBuiltModule, Module());
  const ProgramRun run = RunTarnlib({m_library.Path()}, m_setup);
  const ProgramRun listing = RunTarnlib({"--list", m_library.Path()}, m_setup);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, listing.out);
  EXPECT_NE(run.out, "");
  const std::string last =
      "tarnlib: cannot open the window: the toolkit stopped while starting: "
      "Aborted; printing the file list instead\n";
  ASSERT_GE(run.err.size(), last.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last) << run.err;
}

// A window's process that fails before the window says it has started
// never showed a window: the note and the listing, status 0. One that fails
// after it broke a window the user saw: a message and status 2, or its own
// status.
TEST_F(ModuleFileTest, FailureCountsAsNoWindowOnlyBeforeTheStart) {
  std::filesystem::copy_file(TARN_WINDOW_DOUBLE, Module());
  const std::string listing =
      RunTarnlib({"--list", m_library.Path()}, m_setup).out;
  ASSERT_NE(listing, "");
  const std::string fallback = "; printing the file list instead\n";
  const struct {
    const char* plan;
    int status;
    bool listed;
    std::string err;
  } cases[] = {
      {"before:abort", 0, true,
       "tarnlib: cannot open the window: the toolkit stopped while starting: "
       "Aborted" + fallback},
      {"before:1", 0, true,
       "tarnlib: cannot open the window: the toolkit ended with status 1 "
       "while starting" + fallback},
      {"after:abort", 2, false, "tarnlib: the window stopped: Aborted\n"},
      {"after:3", 3, false, ""},
      {"after:0", 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    RunSetup setup = m_setup;
    setup.environment.emplace_back("TARN_WINDOW_DOUBLE", c.plan);
    const ProgramRun run = RunTarnlib({m_library.Path()}, setup);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.listed ? listing : "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
