// Decoding of library texts for widgets.
#include "app/DisplayText.h"

#include <QStringDecoder>

#include "platform/CodePage.h"

namespace {
bool IsAscii(const char* text) {
  for (; *text; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  }
  return true;
}
}  // namespace

QString ToDisplayText(const char* text) {
  if (!text || !*text) return QString();
  if (IsAscii(text)) return QString::fromLatin1(text);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8(QByteArrayView(text));
  if (!utf8.hasError()) return decoded;
  return QString::fromStdString(Cp1251ToUtf8(text));
}
