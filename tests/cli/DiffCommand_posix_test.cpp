// tarnlib --diff run as a separate process on two copies of a small tree:
// its exit statuses, its messages and the options it takes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/catalogue/CatalogueTree.h"
#include "tests/cli/ProgramRun.h"

namespace {

const std::string kHeader =
    "Change\tEntry\tFile\tOld version\tNew version\tOld writed\tNew "
    "writed\tOld size\tNew size\n";

class DiffCommandTest : public testing::Test {
 protected:
  ProgramRun Diff(std::vector<std::string> options,
                  const RunSetup& setup = {}) {
    options.push_back(m_old.Path());
    options.push_back(m_new.Path());
    return RunTarnlib(options, setup);
  }

  // As "nobody" when the tests run as root, so that permissions apply;
  // false when the program cannot be run that way.
  bool Unprivileged(RunSetup& setup) {
    setup.unprivileged = true;
    return RunTarnlib({"--version"}, setup).status == 0;
  }

  CatalogueTree m_old;
  CatalogueTree m_new;
};

}  // namespace

TEST_F(DiffCommandTest, StatusSaysWhetherAnythingChanged) {
  ProgramRun run = Diff({"--diff"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kHeader);
  EXPECT_EQ(run.err, "");

  run = Diff({"--diff", "--all", "--format", "json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("{\"Change\":\"unchanged\",\"Entry\":\"alpha\","
                         "\"File\":\"a.h\""),
            std::string::npos);

  m_new.AddFile("crt/alpha/new.h", "#define VERSION_NEW \"1.0\"\n");
  m_new.SetWriteDay("crt/alpha/new.h", 2024, 3, 4);
  std::filesystem::remove_all(m_new.Path("crt/beta/deep"));
  run = Diff({"--diff"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kHeader +
                         "added\talpha\tnew.h\t\t1.0\t\t04.03.2024\t\t26\n"
                         "removed\tbeta\\deep\td.h\t\t\t15.07.2022\t\t20\t\n");
  // The selection applies to both trees.
  run = Diff({"--diff", "--entry", "beta", "--format=csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "Change,Entry,File,Old version,New version,Old writed,New "
            "writed,Old size,New size\r\n"
            "removed,beta\\deep,d.h,,,15.07.2022,,20,\r\n");
}

// An entry that only one release names selects the same folder in both:
// its rows are all added (or all removed).
TEST_F(DiffCommandTest, AnEntryOnlyOneTreeNamesIsComparedByItsText) {
  m_new.AddFile("StdTarn.h", "#include \"crt\\gamma\\g.h\"\r\n");
  m_new.AddFile("crt/gamma/g.h", "// gamma\n");
  m_new.SetWriteDay("crt/gamma/g.h", 2024, 3, 4);
  const ProgramRun run = Diff({"--diff", "--entry", "gamma"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kHeader + "added\tgamma\tg.h\t\t\t\t04.03.2024\t\t9\n");
  EXPECT_EQ(
      RunTarnlib({"--diff", "--entry", "gamma", m_new.Path(), m_old.Path()})
          .out,
      kHeader + "removed\tgamma\tg.h\t\t\t04.03.2024\t\t9\t\n");
}

TEST_F(DiffCommandTest, WrongArgumentsAndFoldersEndWithTwo) {
  const std::string missing = m_new.Path("gone");
  const struct {
    std::vector<std::string> words;
    std::string message;
  } cases[] = {
      {{"--diff", m_old.Path()}, "--diff needs two folders, OLD and NEW"},
      {{"--diff", m_old.Path(), m_new.Path(), m_new.Path()},
       "too many arguments"},
      {{"--diff", "--list", m_old.Path(), m_new.Path()},
       "--diff and --list cannot be combined"},
      {{"--all", m_old.Path()}, "--all needs --diff"},
      {{"--diff", m_old.Path(), missing},
       "include directory '" + missing + "' does not exist"},
      {{"--diff", "--entry", "nope", m_old.Path(), m_new.Path()},
       "unknown entry 'nope' in category 'crt'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ProgramRun run = RunTarnlib(c.words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnlib: " + c.message + "\n");
  }
}

// A file or folder of either tree that cannot be read is named once; its
// rows compare as they are listed, and --strict makes the run end with 4.
TEST_F(DiffCommandTest, UnreadableItemsAreReportedAndStrictEndsWithFour) {
  RunSetup setup;
  if (!Unprivileged(setup))
    GTEST_SKIP() << "the program cannot be run with fewer rights";
  chmod(m_new.Path("crt/alpha/a.h").c_str(), 0);
  chmod(m_old.Path("crt/beta/deep").c_str(), 0);
  const std::string messages =
      "tarnlib: cannot read " + m_old.Path("crt/beta/deep") +
      ": Permission denied\n"
      "tarnlib: cannot read " +
      m_new.Path("crt/alpha/a.h") + ": Permission denied\n";
  ProgramRun run = Diff({"--diff"}, setup);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, messages);
  EXPECT_EQ(run.out, kHeader +
                         "changed\talpha\ta.h\t1.02\t\t02.01.2020\t02.01."
                         "2020\t100\t100\n"
                         "added\tbeta\\deep\td.h\t\t\t\t15.07.2022\t\t20\n");
  run = Diff({"--diff", "--strict"}, setup);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.err, messages);
}

TEST_F(DiffCommandTest, AFullDiskEndsWithThree) {
  RunSetup setup;
  setup.output = OutputKind::DevFull;
  const ProgramRun run = Diff({"--diff"}, setup);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err.rfind("tarnlib: cannot write the listing: ", 0), 0u);
}
