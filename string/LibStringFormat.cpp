// LibString formatting: the length estimate, Format and its forms, and the
// debug dump.
//
// Format sizes the new block by the estimate's fixed allowances, counted on
// the same walk that writes the output. The estimate is an upper bound for
// ordinary formats; for the few that it does not cover (negative * widths or
// precisions, %E, a width beyond the %f allowance, unknown conversions) the
// writer reports the real length and the block is enlarged, so the text is
// always complete.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "string/BlockRules.h"
#include "string/FormatEstimate.h"
#include "string/FormatNumbers.h"
#include "string/FormatSink.h"
#include "string/FormatWriter.h"
#include "string/LibString.h"

namespace {

int SaturateToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Room for the output of most formats, written there on the one walk that
// also counts the estimate, then copied into the new block.
constexpr int kFirstWriteRoom = 256;

// The conversion of a format that is "%d", "%i", "%u", "%o", "%x" or "%X"
// alone, else 0. Its estimate is that of any int conversion without a width
// or precision: 32, and 1 for the conversion character.
char BareIntegerConversion(const char* format) {
  if (format == nullptr || format[0] != '%' || format[1] == '\0' ||
      format[2] != '\0')
    return 0;
  switch (format[1]) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return format[1];
    default:
      return 0;
  }
}
constexpr int kBareIntegerEstimate = 33;

}  // namespace

int LibString::EstimateFormatLength(const char* format, va_list argList) {
  return SaturateToInt(EstimateFormatted(format, argList));
}

void LibString::FormatV(const char* format, va_list args) {
  // The commonest short format, one integer alone, on a block of the class
  // a fresh one would have: written straight into it, with no walk.
  if (const char conversion = BareIntegerConversion(format);
      conversion != 0 && KeepBlockFor(*this, kBareIntegerEstimate)) {
    va_list copy;
    va_copy(copy, args);
    const int value = va_arg(copy, int);
    va_end(copy);
    SetLength(WriteBareInteger(m_pszText, conversion, value));
    return;
  }
  FormatByWalk(format, args);
}

// Kept out of FormatV so that the bare integer pays nothing for this frame
// (the local area of the first write).
[[gnu::noinline]] void LibString::FormatByWalk(const char* format,
                                               va_list args) {
  // One walk writes the output into a local area and counts the estimate;
  // only an output longer than that area is written a second time, straight
  // into the new block.
  char first[kFirstWriteRoom];
  int64_t estimated = 0;
  const int firstLength =
      WriteFormatted(first, kFirstWriteRoom, format, args, &estimated);
  const int estimate = SaturateToInt(estimated);

  // The whole output is in the local area already: when a fresh block would
  // be of this one's class, it goes straight into this one, with the same
  // length, area and header extras a fresh block would have.
  const int estimatedRoom = std::clamp(estimate, 0, kMaxFormattedLength);
  if (firstLength >= 0 && firstLength <= kFirstWriteRoom &&
      firstLength < AreaForCharacters(estimatedRoom) &&
      KeepBlockFor(*this, estimatedRoom)) {
    CopyShortPiece(m_pszText, first, static_cast<size_t>(firstLength));
    SetLength(firstLength);
    return;
  }

  // An argument may be this string's own text, so the old block stays until
  // the output is complete. If an allocation throws, the old block is put
  // back and whatever was obtained for the output is freed.
  struct OldBlock {
    LibString& target;
    char* const text;
    bool done = false;
    ~OldBlock() {
      if (target.m_pszText == text) return;
      if (done) {
        FreeBuffer(text);
      } else {
        FreeBuffer(target.m_pszText);
        target.m_pszText = text;
      }
    }
  } old{*this, m_pszText};

  // A failed write (too long, or one conversion asking for too much) gives
  // the empty string, on a block for nothing rather than for the estimate.
  const int room = firstLength < 0 ? 0 : estimatedRoom;
  if (!AllocBuffer(room, false)) return;
  CopyHeaderExtras(old.text);
  int length = firstLength;
  if (length >= GetHeader()->nBufferLength) {
    SetLength(0);
    if (!AllocBuffer(length, true)) return;
    CopyHeaderExtras(old.text);
  }
  if (length > kFirstWriteRoom) {
    length =
        WriteFormatted(m_pszText, GetHeader()->nBufferLength - 1, format, args);
  } else if (length > 0) {
    std::memcpy(m_pszText, first, static_cast<size_t>(length));
  }
  SetLength(std::max(length, 0));
  old.done = true;
}

void LibString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void LibString::FormatResource(ResourceId id, ...) {
  LibString format;
  if (format.LoadFromResource(id) == 0) return;
  va_list args;
  va_start(args, id);
  FormatV(format.GetText(), args);
  va_end(args);
}

LibString LibString::DebugDump(const char* name) const {
  const LibStringHeader* header = GetHeader();
  LibString dump;
  dump.Format(
      " var: %s = '%s';\r\n nStringLength = %d;\r\n nBufferLength = %d;\r\n"
      "\r\n",
      name, m_pszText, header->nStringLength, header->nBufferLength);
  return dump;
}
