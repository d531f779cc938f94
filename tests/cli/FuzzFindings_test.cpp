// Inputs the fuzz targets found wrong in the command line's readers, kept
// here so that they stay right without the fuzzer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/DisplayProbe.h"

namespace {

TEST(FuzzFindings, UsageMessagesStayOneLine) {
  const struct {
    std::vector<const char*> words;
    const char* problem;
  } cases[] = {
      {{"--r%y\nhelpir"}, "unrecognized option '--r%y'$'\\n''helpir'"},
      {{"--a\r=b"}, "unrecognized option '--a'$'\\r'"},
      {{"-\x1b[2J"}, "unrecognized option '-'$'\\033''[2J'"},  // no terminal codes
      {{"--format", "csv\n"}, "unknown format 'csv'$'\\n' (tsv, csv or json)"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.problem);
    std::vector<const char*> argv{"tarnlib"};
    argv.insert(argv.end(), test.words.begin(), test.words.end());
    Arguments arguments;
    EXPECT_EQ(ParseArguments(static_cast<int>(argv.size()), argv.data(),
                             arguments),
              test.problem);
  }
}

TEST(FuzzFindings, DisplayNamesThatNameNoServer) {
  for (const char* bad : {
           "::0.",            // an empty screen
           ":0.x",            // a screen that is no number
           ":1.2.3",          // two screens
           "host:59536",      // port 65536 and above
           "tcp/host:99999",  // would wrap round to port 40463
       }) {
    SCOPED_TRACE(bad);
    XDisplayAddress address;
    EXPECT_FALSE(ParseXDisplay(bad, address));
  }
  XDisplayAddress address;
  ASSERT_TRUE(ParseXDisplay("host:59535.0", address));  // port 65535
  EXPECT_EQ(address.number, 59535);
  ASSERT_TRUE(ParseXDisplay(":99999", address));  // a local socket has no port
  EXPECT_EQ(address.host, "");
}

}  // namespace
