// The one rule that turns library text into shown UTF-8 text.
#include "catalogue/ShownText.h"

#include "catalogue/Utf8Bytes.h"
#include "platform/CodePage.h"

std::string ShownText(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  return Cp1251ToUtf8(text);
}
