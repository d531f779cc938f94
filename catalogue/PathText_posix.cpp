// A path as a POSIX shell word, quoted as the program's messages quote
// names.
#include "catalogue/PathText.h"
#include "text/QuotedName.h"

std::string PathText(const std::string& path) {
  return QuotedName(path, NameQuoting::WhenNeeded);
}
