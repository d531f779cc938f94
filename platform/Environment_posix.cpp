// Our own %NAME% environment expansion, read through getenv on every call.
#include "platform/Environment.h"

#include <cstdlib>
#include <cstring>

std::string ExpandEnvironmentText(const char* text, bool* notFound) {
  std::string result;
  bool missing = false;
  const char* cursor = text ? text : "";
  while (const char* open = std::strchr(cursor, '%')) {
    result.append(cursor, open);
    const char* close = std::strchr(open + 1, '%');
    if (!close) {
      cursor = open;
      break;
    }
    std::string name(open + 1, close);
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value) {
      result += value;
      cursor = close + 1;
    } else {
      // The closing % may open the next reference, so it is not consumed.
      result.append(open, close);
      missing = true;
      cursor = close;
    }
  }
  result += cursor;
  if (notFound) *notFound = missing;
  return result;
}
