// Our own %NAME% environment expansion, reading each variable when it is met.
#include "platform/Environment.h"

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
    const std::optional<std::string> value =
        EnvironmentValue(std::string(open + 1, close));
    if (value) {
      result += *value;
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
