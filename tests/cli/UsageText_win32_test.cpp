// The Windows help ends on what Windows needs for the window, an
// interactive desktop, and says nothing of displays to reach.
#include "cli/UsageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpText, EndsOnTheDesktopNote) {
  const std::string help = HelpText();
  const std::string note = WindowFallbackNote();
  ASSERT_GE(help.size(), note.size());
  EXPECT_EQ(help.substr(help.size() - note.size()), note);
  EXPECT_NE(note.find("interactive desktop"), std::string::npos);
  for (const char* word : {"display", "X11", "Wayland", "DISPLAY"}) {
    EXPECT_EQ(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
