// A path as a cmd.exe word: quoted when cmd would split it or read a
// character of it as its own syntax.
#include <string_view>

#include "catalogue/PathText.h"

namespace {

// Space and the characters that cmd.exe reads outside quotes as
// separators, redirections, command joins, escapes or expansions.
constexpr std::string_view kSpecial = " \t&()[]{}^=;!'+,`~%<>|";

}  // namespace

std::string PathText(const std::string& path) {
  if (!path.empty() && path.find_first_of(kSpecial) == std::string::npos)
    return path;
  return "\"" + path + "\"";
}
