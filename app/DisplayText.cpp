// Decoding of library texts for widgets, by the catalogue's one rule.
#include "app/DisplayText.h"

#include "catalogue/ShownText.h"

QString ToDisplayText(const char* text) {
  if (!text || !*text) return QString();
  return QString::fromStdString(ShownText(text));
}
