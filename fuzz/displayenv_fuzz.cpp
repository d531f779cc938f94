// Fuzz target of two readers of the environment: the X display name
// ("[protocol/][host]:number[.screen]") and the %NAME% expansion of paths.
// A display name is read as a plain split of its parts gives it, and what it
// names can be reached (a local socket or a TCP port in range); an expansion
// equals a reference expansion against the same environment and never
// expands the text of a value again.
//
// Input: a choice byte (bit 0: expansion, else display name), then the text.
#include <cstdlib>
#include <string>

#include "cli/DisplayProbe.h"
#include "fuzz/FuzzBytes.h"
#include "platform/Environment.h"

namespace {

bool AllDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The display name split by its grammar: the number follows the last ":",
// an optional screen follows the number's "."; a "protocol/" may lead the
// host; an empty host or "unix" is the local server.
bool ReferenceDisplay(std::string_view name, XDisplayAddress& address) {
  const size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = name.substr(0, colon);
  std::string_view protocol;
  if (const size_t slash = host.find('/'); slash != std::string_view::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  std::string_view number = name.substr(colon + 1);
  std::string_view screen;
  if (const size_t dot = number.find('.'); dot != std::string_view::npos) {
    screen = number.substr(dot + 1);
    number = number.substr(0, dot);
    if (screen.empty() || !AllDigits(screen)) return false;
  }
  if (number.empty() || number.size() > 5 || !AllDigits(number)) return false;
  address.number = std::stoi(std::string(number));
  const bool local = host.empty() || host == "unix" || protocol == "unix";
  address.host = local ? std::string() : std::string(host);
  return !(!local && 6000 + address.number > 65535);
}

void CheckDisplay(const std::string& name) {
  XDisplayAddress address, expected;
  const bool read = ParseXDisplay(name.c_str(), address);
  FuzzCheck(read == ReferenceDisplay(name.c_str(), expected),
            "display name accepted or refused unlike its grammar");
  if (read) {
    FuzzCheck(address.host == expected.host &&
                  address.number == expected.number,
              "display name read as another address");
  }
}

// Variables the expansion meets: a plain value, an empty one, one that holds
// a reference itself and one that holds lone percent signs.
void SetFuzzEnvironment() {
  setenv("FZ_A", "alpha", 1);
  setenv("FZ_EMPTY", "", 1);
  setenv("FZ_REF", "%FZ_A%", 1);
  setenv("FZ_PCT", "50%", 1);
  setenv("fz_a", "lower", 1);
}

std::string ReferenceExpand(const std::string& text, bool& notFound) {
  std::string out;
  notFound = false;
  size_t at = 0;
  for (;;) {
    const size_t open = text.find('%', at);
    const size_t close =
        open == std::string::npos ? open : text.find('%', open + 1);
    if (close == std::string::npos) return out + text.substr(at);
    out += text.substr(at, open - at);
    const std::string name = text.substr(open + 1, close - open - 1);
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value) {
      out += value;
      at = close + 1;
    } else {
      out += text.substr(open, close - open);  // the next "%" may open a name
      notFound = true;
      at = close;
    }
  }
}

void CheckExpansion(const std::string& text) {
  bool notFound = true, expectedNotFound = false;
  const std::string expanded = ExpandEnvironmentText(text.c_str(), &notFound);
  FuzzCheck(expanded == ReferenceExpand(text.c_str(), expectedNotFound),
            "expansion differs from the reference");
  FuzzCheck(notFound == expectedNotFound, "wrong not-found flag");
  if (std::string(text.c_str()).find('%') == std::string::npos) {
    FuzzCheck(expanded == text.c_str() && !notFound,
              "a text without references changed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetFuzzEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  const uint8_t choice = input.Byte();
  const std::string text(input.Rest());
  if (choice & 1) {
    CheckExpansion(text);
  } else {
    CheckDisplay(text);
  }
  return 0;
}
