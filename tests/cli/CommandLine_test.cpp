// The tarnlib program run as a separate process on a small include tree:
// listings, entries, version and help, the errors and their statuses, and
// the runs that must not start any toolkit.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli/DisplayProbe.h"
#include "tests/catalogue/CatalogueTree.h"
#include "tests/cli/ProgramRun.h"

namespace {

const std::string kHeader = "Entry\tFile\tVersion\tWrited\tSize\n";
const std::string kCrtListing = kHeader +
                                "\tCrtTop.h\t\t01.05.2021\t9\n"
                                "alpha\ta.h\t1.02\t02.01.2020\t100\n"
                                "alpha\tB.cpp\t\t01.02.2020\t80\n"
                                "beta\tBeta.h\t2.5\t31.12.2019\t1000\n"
                                "beta\\deep\td.h\t\t15.07.2022\t20\n";

// The File column of each row after the header.
std::vector<std::string> ListedFiles(const std::string& listing) {
  std::vector<std::string> files;
  size_t line = listing.find('\n') + 1;
  while (line < listing.size()) {
    const size_t end = listing.find('\n', line);
    const size_t first = listing.find('\t', line) + 1;
    files.push_back(listing.substr(first, listing.find('\t', first) - first));
    line = end + 1;
  }
  return files;
}

size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// No display of any kind, so that a window run never opens one.
RunSetup WithoutDisplay() {
  RunSetup setup;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    setup.environment.emplace_back(name, nullptr);
  return setup;
}

class CommandLineTest : public testing::Test {
 protected:
  CatalogueTree m_library;
};

TEST_F(CommandLineTest, ListPrintsTheWindowsRows) {
  const ProgramRun run = RunTarnlib({"--list", m_library.Path()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kCrtListing);
}

TEST_F(CommandLineTest, ListTakesCategoryAndEntry) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
  } cases[] = {
      {{"--category", "api"}, {"n.cpp", "n.h"}},  // preselects its first entry
      {{"--category", "api", "--entry", "<all>"}, {"n.cpp", "n.h", "z.h"}},
      {{"--category", "<all>", "--entry", "crt\\beta"}, {"Beta.h", "d.h"}},
      {{"--category=lib"}, {"t.lib"}},
      {{"--entry=alpha", "--category", "crt"}, {"a.h", "B.cpp"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments.front() + " " + test.arguments.back());
    std::vector<std::string> arguments{"--list"};
    arguments.insert(arguments.end(), test.arguments.begin(),
                     test.arguments.end());
    arguments.push_back(m_library.Path());
    const ProgramRun run = RunTarnlib(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(ListedFiles(run.out), test.files);
  }
}

TEST_F(CommandLineTest, EntriesPrintTheSelectorsItems) {
  ProgramRun run = RunTarnlib({"--entries", m_library.Path()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "<all>\nalpha\nbeta\n");
  run = RunTarnlib({"--entries", "--category", "<all>", m_library.Path()});
  EXPECT_EQ(run.out,
            "<all>\n<root>\napi\\Net\napi\\zeta\ncrt\\alpha\ncrt\\beta\n"
            "mfc\\Grid\n");
}

TEST_F(CommandLineTest, EntryValuesMayBeginWithADash) {
  m_library.AddFile("StdTarn.h", "#include \"crt\\-h\\dash.h\"\n");
  m_library.AddFile("crt/-h/dash.h", "// dash\n");
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--list", "--entry", "-h", m_library.Path()},
           {"--list", "--entry=-h", m_library.Path()},
           {"--entry", "-h", "--list", m_library.Path()}}) {
    SCOPED_TRACE(arguments[1]);
    const ProgramRun run = RunTarnlib(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ListedFiles(run.out), std::vector<std::string>{"dash.h"});
  }
}

TEST_F(CommandLineTest, DoubleDashEndsTheOptions) {
  ProgramRun run = RunTarnlib({"--list", "--", m_library.Path()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kCrtListing);
  run = RunTarnlib({"--list", "--", m_library.Path(), "--category=api"});
  EXPECT_EQ(run.status, 2);  // a second folder, not an option
  EXPECT_NE(run.err.find("too many arguments"), std::string::npos);
}

TEST_F(CommandLineTest, WrongArgumentsFailWithStatus2) {
  m_library.AddFile("plain.txt", "a file\n");
  const std::string tree = m_library.Path();
  const struct {
    std::vector<std::string> arguments;
    std::string named;  // what the one error line must name
  } cases[] = {
      {{"--list", "--colour", tree}, "colour"},
      {{"--list", "--category", "CRT", tree}, "CRT"},
      {{"--list", "--entry", "gamma", tree}, "unknown entry 'gamma'"},
      {{"--list", "--format", "xml", tree}, "xml"},
      {{"--list", "--entry"}, "--entry"},  // no value left
      {{"--list=yes", tree}, "--list"},
      {{"--list", "--entries", tree}, "--entries"},
      {{"--list", tree, tree}, "arguments"},
      {{"--list", "/nonexistent/include"}, "/nonexistent/include"},
      {{"--entries", "/nonexistent/include"}, "/nonexistent/include"},
      {{"--list", ""}, "empty"},
      {{"--list", m_library.Path("plain.txt")}, "plain.txt"},
      // Without a display the window's run checks its folder the same way.
      {{m_library.Path("plain.txt")}, "plain.txt"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.named);
    const ProgramRun run = RunTarnlib(test.arguments, WithoutDisplay());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("tarnlib: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(test.named), std::string::npos) << run.err;
  }
}

// Control bytes in a name never reach the terminal raw: every message stays
// one line, the name quoted as GNU tools quote it.
bool HasRawControl(const std::string& text) {
  return std::any_of(text.begin(), text.end() - (text.empty() ? 0 : 1),
                     [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

TEST_F(CommandLineTest, HostileNamesStayOnOneMessageLine) {
  const std::string tree = m_library.Path();
  const std::string fake = "bad\ntarnlib: fake";
  const std::string quoted = "'bad'$'\\n''tarnlib: fake'";
  const struct {
    std::vector<std::string> arguments;
    std::string shown;  // what the one line must hold
  } cases[] = {
      {{"--list", "--entry", fake, tree}, "unknown entry " + quoted},
      {{"--list", "--category", fake, tree}, "unknown category " + quoted},
      {{"--list", "--format", fake, tree}, "unknown format " + quoted},
      {{"--list", "--" + fake, tree}, "unrecognized option '--bad'$'\\n'"},
      {{"--list", tree + "/" + fake},
       "/bad'$'\\n''tarnlib: fake' does not exist"},
      {{"--list", "--entry", "\x1b]0;title\a\x1b[2J", tree},
       "unknown entry $'\\033'']0;title'$'\\a\\033''[2J'"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shown);
    const ProgramRun run = RunTarnlib(test.arguments, WithoutDisplay());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_FALSE(HasRawControl(run.err)) << run.err;
    EXPECT_NE(run.err.find(test.shown), std::string::npos) << run.err;
  }
  RunSetup setup = WithoutDisplay();
  setup.environment.emplace_back("DISPLAY", ":1\n:2");
  const ProgramRun run = RunTarnlib({tree}, setup);
  EXPECT_EQ(run.err,
            "tarnlib: cannot open display ':1'$'\\n'':2'; printing the file "
            "list instead\n");
}

TEST_F(CommandLineTest, FolderErrorsSayWhatIsWrong) {
  m_library.AddFile("plain.txt", "a file\n");
  EXPECT_NE(RunTarnlib({"--list", m_library.Path("plain.txt")})
                .err.find("not a folder"),
            std::string::npos);
  EXPECT_NE(
      RunTarnlib({"--list", m_library.Path("none")}).err.find("does not exist"),
      std::string::npos);
}

TEST_F(CommandLineTest, VersionAndHelp) {
  ProgramRun run = RunTarnlib({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "tarnlib (TarnLib Application) 1.0.0.1\n");
  run = RunTarnlib({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--list", "--entries", "--category", "--entry",
                             "--format", "--strict", "INCLUDE_DIR"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

TEST_F(CommandLineTest, WithoutDisplayTheWindowPrintsTheListing) {
  const struct {
    const char* platform;  // null: not set
    const char* display;   // null: not set
    const char* note;
  } cases[] = {
      {nullptr, nullptr,
       "tarnlib: no display; printing the file list instead\n"},
      {"offscreen", nullptr,
       "tarnlib: no display; printing the file list instead\n"},
      {nullptr, ":4711",  // set, but no server listens there
       "tarnlib: cannot open display ':4711'; printing the file list instead\n"},
      {"wayland;xcb", ":4711",  // Qt's list of platforms to try in turn
       "tarnlib: cannot open display ':4711'; printing the file list instead\n"},
      {"offscreen;xcb", ":4711",  // offscreen always starts, and shows nothing
       "tarnlib: no display; printing the file list instead\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.note);
    RunSetup setup = WithoutDisplay();
    setup.environment.emplace_back("QT_QPA_PLATFORM", test.platform);
    setup.environment.emplace_back("DISPLAY", test.display);
    const ProgramRun run = RunTarnlib({m_library.Path()}, setup);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kCrtListing);
    EXPECT_EQ(run.err, test.note);
  }
}

// An X server that takes the connection but refuses the display (as one
// does that wants an authorisation we lack) is no display either: the run
// must not hand it to the toolkit, which would abort.
TEST_F(CommandLineTest, RefusingXServerCountsAsNoDisplay) {
  // The server listens in the abstract name space, where X clients on Linux
  // look first: a display number nobody holds is taken there by bind()
  // alone, with no file in /tmp to clash with or to leave behind.
  const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int number = 5800;
  for (; number < 6000; ++number) {
    const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(
        offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(server, reinterpret_cast<sockaddr*>(&address), length) == 0) break;
  }
  ASSERT_LT(number, 6000) << "no free display number";
  ASSERT_EQ(listen(server, 4), 0);
  std::thread refuser([server] {
    // Every connection is closed at once, before any reply.
    for (int fd; (fd = accept(server, nullptr, nullptr)) >= 0;) close(fd);
  });
  RunSetup setup = WithoutDisplay();
  const std::string display = ":" + std::to_string(number);
  setup.environment.emplace_back("DISPLAY", display.c_str());
  const ProgramRun run = RunTarnlib({m_library.Path()}, setup);
  shutdown(server, SHUT_RDWR);
  close(server);
  refuser.join();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kCrtListing);
  EXPECT_EQ(run.err, "tarnlib: cannot open display '" + display +
                         "'; printing the file list instead\n");
}

// A compositor that answers is no display while Qt has no plugin for its
// platform here: the toolkit would abort, so the run prints the listing.
TEST_F(CommandLineTest, DisplayWithoutItsPlatformPluginIsNoDisplay) {
  if (PlatformPluginExists("wayland"))
    GTEST_SKIP() << "Qt's Wayland plugin is installed here";
  TempTree place;
  const int compositor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = place.Path("wayland-test");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(
      bind(compositor, reinterpret_cast<sockaddr*>(&address), sizeof address),
      0);
  ASSERT_EQ(listen(compositor, 4), 0);
  RunSetup setup = WithoutDisplay();
  const std::string runtimeDir = place.Path();
  setup.environment.emplace_back("XDG_RUNTIME_DIR", runtimeDir.c_str());
  setup.environment.emplace_back("WAYLAND_DISPLAY", "wayland-test");
  setup.environment.emplace_back("QT_PLUGIN_PATH", nullptr);
  setup.environment.emplace_back("QT_QPA_PLATFORM_PLUGIN_PATH", nullptr);
  for (const char* platform : {"", "wayland", "wayland-egl;wayland"}) {
    SCOPED_TRACE(platform);
    setup.environment.emplace_back("QT_QPA_PLATFORM", platform);
    const ProgramRun run = RunTarnlib({m_library.Path()}, setup);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kCrtListing);
    EXPECT_EQ(run.err, "tarnlib: no display; printing the file list instead\n");
  }
  close(compositor);
}

// Only closing the window deletes arj32.exe beside the program; listing
// runs, the no-display fallback included, leave it alone.
TEST_F(CommandLineTest, ListingRunsDeleteNothing) {
  TempTree place;
  place.AddFile("arj32.exe", "keep");
  std::filesystem::copy_file(TARNLIB_EXE, place.Path("tarnlib"));
  RunSetup setup = WithoutDisplay();
  setup.program = place.Path("tarnlib");
  for (const char* mode : {"--list", "--entries", "--"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(RunTarnlib({mode, m_library.Path()}, setup).status, 0);
    EXPECT_TRUE(std::filesystem::exists(place.Path("arj32.exe")));
  }
}

// A listing never starts the toolkit: a platform that does not exist and a
// display nobody serves would both abort it.
TEST_F(CommandLineTest, ListingStartsNoToolkit) {
  RunSetup setup;
  setup.environment = {{"QT_QPA_PLATFORM", "nonexistent"}, {"DISPLAY", ":99"}};
  ProgramRun run = RunTarnlib({"--list", m_library.Path()}, setup);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kCrtListing);
  run = RunTarnlib({"--entries", m_library.Path()}, setup);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "<all>\nalpha\nbeta\n");
}

TEST_F(CommandLineTest, WithoutFolderTheSampleLibraryIsListed) {
  const ProgramRun run = RunTarnlib({"--list", "--category", "<all>"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, kHeader.size()), kHeader);
  EXPECT_GT(Lines(run.out), 1u);
}

// The folder argument is used as the bytes it is: neither decoded nor
// remapped from "\" to "/".
TEST(CommandLineFolders, ArgumentIsOpenedAsGiven) {
  TempTree tree;
  tree.AddFile("lib\xe0\xe1/crt/raw/raw.h");
  tree.AddFile("x\\y/crt/back/slash.h");
  tree.AddFile("x/y/crt/fore/other.h");
  const struct {
    const char* folder;
    const char* file;
  } cases[] = {{"lib\xe0\xe1", "raw.h"}, {"x\\y", "slash.h"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file);
    const ProgramRun run = RunTarnlib({"--list", tree.Path(test.folder)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ListedFiles(run.out), std::vector<std::string>{test.file});
  }
}

TEST_F(CommandLineTest, FailedWritesEndWithStatus3) {
  const std::vector<std::vector<std::string>> runs = {
      {"--list", m_library.Path()},
      {"--list", "--format=json", m_library.Path()},
      {"--entries", m_library.Path()},
      {"--help"},
      {"--version"}};
  for (OutputKind kind : {OutputKind::DevFull, OutputKind::Closed}) {
    for (const auto& arguments : runs) {
      SCOPED_TRACE(arguments.front() +
                   (kind == OutputKind::Closed ? " closed" : " full"));
      RunSetup setup;
      setup.output = kind;
      const ProgramRun run = RunTarnlib(arguments, setup);
      EXPECT_EQ(run.status, 3);
      EXPECT_EQ(run.err.rfind("tarnlib: cannot write the listing: ", 0), 0u)
          << run.err;
      EXPECT_EQ(Lines(run.err), 1u);
    }
  }
}

TEST_F(CommandLineTest, BrokenPipeEndsQuietly) {
  RunSetup setup;
  setup.output = OutputKind::BrokenPipe;
  const ProgramRun run = RunTarnlib({"--list", m_library.Path()}, setup);
  EXPECT_TRUE(run.status == 0 || run.status == 128 + SIGPIPE) << run.status;
  EXPECT_EQ(run.err, "");
}

// An unreadable folder inside the tree is named once on standard error; the
// listing is printed either way, and --strict makes the run fail with 4.
TEST_F(CommandLineTest, UnreadableFoldersAreReported) {
  RunSetup setup;
  setup.unprivileged = true;
  if (RunTarnlib({"--version"}, setup).status != 0)
    GTEST_SKIP() << "the program cannot be run with fewer rights";
  chmod(m_library.Path("crt/beta").c_str(), 0);
  const std::string message = "tarnlib: cannot read " +
                              m_library.Path("crt/beta") +
                              ": Permission denied\n";
  ProgramRun run = RunTarnlib({"--list", m_library.Path()}, setup);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, message);
  EXPECT_EQ(ListedFiles(run.out),
            (std::vector<std::string>{"CrtTop.h", "a.h", "B.cpp"}));
  run = RunTarnlib({"--list", "--strict", m_library.Path()}, setup);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.err, message);
  EXPECT_EQ(Lines(run.out), 4u);
}

// An unreadable file's name is quoted in its message only when it needs
// quotes, so ordinary paths print as they always did.
TEST_F(CommandLineTest, UnreadableFileWithALineFeedIsOneMessage) {
  RunSetup setup;
  setup.unprivileged = true;
  if (RunTarnlib({"--version"}, setup).status != 0)
    GTEST_SKIP() << "the program cannot be run with fewer rights";
  m_library.AddFile("crt/alpha/bad\ntarnlib: fake.h", "x");
  chmod(m_library.Path("crt/alpha/bad\ntarnlib: fake.h").c_str(), 0);
  const ProgramRun run = RunTarnlib({"--list", m_library.Path()}, setup);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "tarnlib: cannot read '" + m_library.Path("crt/alpha") +
                         "/bad'$'\\n''tarnlib: fake.h': Permission denied\n");
}

// A master header that cannot be read leaves the entry selector with
// "<all>" alone, and says so; --strict makes that status 4.
TEST_F(CommandLineTest, UnreadableMasterHeaderIsReported) {
  RunSetup setup;
  setup.unprivileged = true;
  if (RunTarnlib({"--version"}, setup).status != 0)
    GTEST_SKIP() << "the program cannot be run with fewer rights";
  chmod(m_library.Path("StdTarn.h").c_str(), 0);
  const ProgramRun run =
      RunTarnlib({"--entries", "--strict", m_library.Path()}, setup);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out, "<all>\n");
  EXPECT_EQ(run.err, "tarnlib: cannot read " + m_library.Path("StdTarn.h") +
                         ": Permission denied\n");
}

// The include folder itself unreadable is a usage error, in every mode.
TEST_F(CommandLineTest, UnreadableIncludeFolderIsAUsageError) {
  RunSetup setup;
  setup.unprivileged = true;
  if (RunTarnlib({"--version"}, setup).status != 0)
    GTEST_SKIP() << "the program cannot be run with fewer rights";
  chmod(m_library.Path("crt").c_str(), 0);
  ProgramRun run;
  for (const char* mode : {"--list", "--entries"}) {
    SCOPED_TRACE(mode);
    run = RunTarnlib({mode, m_library.Path("crt")}, setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
  }
}

// Names with a tab, a line feed and bytes that are not UTF-8, in each
// format: TSV escapes the control characters and shows the code-page-1251
// reading, CSV quotes, JSON carries the raw bytes as \udcXX escapes.
TEST(CommandLineFormats, OddNamesStayOneRowEach) {
  CatalogueTree tree;
  tree.AddFile("StdTarn.h", "#include \"crt\\odd\\x.h\"\n");
  for (const char* name : {"tab\there.h", "line\nbreak.h", "\xe0\xe1.h"}) {
    tree.AddFile(std::string("crt/odd/") + name, "x");
    tree.SetWriteDay(std::string("crt/odd/") + name, 2020, 3, 4);
  }
  const std::vector<std::string> odd = {"--list", "--entry", "odd"};
  const struct {
    const char* format;
    std::string listing;
  } cases[] = {
      {"tsv", kHeader + "odd\tline\\nbreak.h\t\t04.03.2020\t1\n"
                        "odd\ttab\\there.h\t\t04.03.2020\t1\n"
                        "odd\t\xd0\xb0\xd0\xb1.h\t\t04.03.2020\t1\n"},
      {"csv",
       "Entry,File,Version,Writed,Size\r\n"
       "odd,\"line\nbreak.h\",,04.03.2020,1\r\n"
       "odd,tab\there.h,,04.03.2020,1\r\n"
       "odd,\xd0\xb0\xd0\xb1.h,,04.03.2020,1\r\n"},
      {"json",  // compared without blanks and line breaks between tokens
       "[{\"Entry\":\"odd\",\"File\":\"line\\nbreak.h\",\"Version\":\"\","
       "\"Writed\":\"04.03.2020\",\"Size\":\"1\"},"
       "{\"Entry\":\"odd\",\"File\":\"tab\\there.h\",\"Version\":\"\","
       "\"Writed\":\"04.03.2020\",\"Size\":\"1\"},"
       "{\"Entry\":\"odd\",\"File\":\"\\udce0\\udce1.h\",\"Version\":\"\","
       "\"Writed\":\"04.03.2020\",\"Size\":\"1\"}]"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.format);
    std::vector<std::string> arguments = odd;
    arguments.insert(arguments.end(), {"--format", test.format, tree.Path()});
    ProgramRun run = RunTarnlib(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    if (std::string(test.format) == "json") {
      std::erase_if(run.out, [](char c) { return c == ' ' || c == '\n'; });
    }
    EXPECT_EQ(run.out, test.listing);
  }
}

}  // namespace
