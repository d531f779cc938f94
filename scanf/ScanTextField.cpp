// Character, string and bracket fields of the formatted scanner: one field
// reader over a character set, quoted %s fields, and the directives that a
// precision or a complement bracket expression inserts into the format.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

#include "charset/CharClass.h"
#include "scanf/ScanEngine.h"
#include "scanf/ScanText.h"
#include "text/Literal.h"
#include "text/TokenSkip.h"

namespace {

// Where a directive for insertion is built in the work area: behind the
// bracket expression that lies at its start.
size_t BuiltOffset(size_t exprLength) {
  return std::max(kBuiltDirectiveOffset, exprLength + 1);
}

}  // namespace

bool ScanEngine::ScanTextField(const Directive& directive, ScanField& field,
                               size_t conversionIndex, size_t* nextIndex) {
  int exprLength = 0;
  bool complement = false;
  if (directive.conversion == '[') {
    exprLength = PrepareBracket(conversionIndex, &complement);
    if (exprLength == 0) {
      m_in.Unread();  // no closing ']': the scan ends before this field
      return false;
    }
    *nextIndex = conversionIndex + static_cast<size_t>(exprLength);
  } else {
    m_set.Fill();
    if (directive.conversion == 'c') {
      field.hasWidth = true;  // %c reads exactly one character
      field.width = 1;
    }
  }
  m_in.Unread();
  if (directive.conversion == 's' && m_in.last == '"') {
    ReadQuotedField(directive, field);
  } else {
    ReadCharacters(m_in, directive, field);
  }
  InsertExpansions(directive, conversionIndex, *nextIndex, exprLength,
                   complement);
  return true;
}

// Builds the character set from the bracket expression at the conversion
// index: straight from the format when it has no escapes or class names,
// else from a copy cut out into the work area. A leading '~' reads as '^'.
// Returns the expression's length, 0 when it is unclosed.
int ScanEngine::PrepareBracket(size_t conversionIndex, bool* complement) {
  const char* open = Format() + conversionIndex;
  const int length = m_bracketLength;  // measured when the directive was read
  if (length == 0) return 0;
  const size_t size = static_cast<size_t>(length);
  char* expression = m_work.Reserve(
      std::max(kWorkAreaSize, BuiltOffset(size) + size + kBuiltDirectiveExtra));
  *complement = open[1] == '~';
  if (m_set.ParsePlain(open, size, true)) return length;
  std::memcpy(expression, open, size);
  expression[size] = '\0';
  if (*complement) expression[1] = '^';
  m_set.Parse(expression, size);
  return length;
}

// The shared field reader: takes characters of the set up to the width and
// stores them (16-bit units made of two input bytes with the wide flag).
void ScanEngine::ReadCharacters(ScanReader& source, const Directive& directive,
                                ScanField& field) {
  char* out = static_cast<char*>(field.destination);
  if (directive.wide) {
    out = ReadWideCharacters(source, field, out);
  } else {
    const int taken = TakeSetRun(m_set, source, field);
    if (!field.assign) return;
    // The destination may overlap the text being scanned.
    std::memmove(out, source.cursor - taken, static_cast<size_t>(taken));
    out += taken;
  }
  if (!field.assign) return;
  ++m_assigned;
  if (directive.conversion != 'c') {
    std::memset(out, 0, directive.wide ? 2 : 1);
  }
}

// Takes the run of set members at the reader's cursor, up to the width, as
// reading each one and leaving the first non-member unread would; returns
// the run's length.
int TakeSetRun(const CharBitSet& set, ScanReader& source, ScanField& field) {
  const unsigned char* text =
      reinterpret_cast<const unsigned char*>(source.cursor);
  const int limit = field.hasWidth ? field.width : INT_MAX;
  // The characters that end the text, NUL and 0x1A, never join a field:
  // without them in the set, one bit test per character decides.
  CharBitSet run = set;
  run.Remove('\0');
  run.Remove('\x1A');
  int taken = 0;
  if (limit == INT_MAX) {
    // No width: the run ends at its first non-member, at the latest at the
    // NUL; four tests a round, as a hand-written loop would unroll them.
    while (run.Contains(text[taken]) && run.Contains(text[taken + 1]) &&
           run.Contains(text[taken + 2]) && run.Contains(text[taken + 3])) {
      taken += 4;
    }
    while (run.Contains(text[taken])) ++taken;
  } else {
    while (taken < limit && run.Contains(text[taken])) ++taken;
  }
  source.Advance(taken);
  if (taken < limit) source.Peek();  // the first non-member: read, unread
  if (field.hasWidth) field.width -= taken;
  return taken;
}

// The wide form of the field reader: each character taken pairs with the
// input byte after it (0 at the end of the text) into one 16-bit unit.
char* ScanEngine::ReadWideCharacters(ScanReader& source, ScanField& field,
                                     char* out) {
  for (;;) {
    if (field.hasWidth && field.width-- <= 0) break;
    const int ch = source.Read();
    if (HasAnyClass(ch, CLASS_EOT) || !m_set.Contains(ch)) {
      source.Unread();
      break;
    }
    if (!field.assign) continue;
    const int high = HasAnyClass(*source.cursor, CLASS_EOT) ? 0 : source.Read();
    const uint16_t unit = static_cast<uint16_t>(ch | high << 8);
    std::memcpy(out, &unit, sizeof unit);
    out += sizeof unit;
  }
  return out;
}

// A %s field that starts with '"': the decoded literal is the field's text;
// the input then continues after the literal as SkipLiteral steps over it.
void ScanEngine::ReadQuotedField(const Directive& directive, ScanField& field) {
  const bool join = (directive.literalFlags & kLiteralJoin) != 0;
  const bool escapes = (directive.literalFlags & kLiteralEscapes) != 0;
  const bool macros = (directive.literalFlags & kLiteralMacros) != 0;
  const char* quote = m_in.cursor;
  const char* probe = quote;
  const int length = ReadLiteral(&probe, LITERAL_MEASURE, join, escapes, macros,
                                 nullptr, nullptr, false);
  char* decoded = m_work.Reserve(static_cast<size_t>(length) + 1);
  ReadLiteral(&probe, decoded, join, escapes, macros, nullptr, nullptr, false);

  ScanReader literal{decoded};
  ReadCharacters(literal, directive, field);
  const char* after = quote;
  SkipLiteral(&after, join);
  m_in.SkipTo(after, literal.consumed);
}

// Builds, in the work area, the copy of the directive that a precision
// repeats: no width and no size modifier. It carries the repetitions still
// to come as its own precision, so a precision of N puts one copy at a time
// into the format, never all N - 1 at once: the working copy grows with the
// fields actually read, not with the number asked for.
char* ScanEngine::BuildCopy(const Directive& directive, size_t conversionIndex,
                            int exprLength) {
  char* out = m_work.data() + BuiltOffset(static_cast<size_t>(exprLength));
  char* built = out;
  *out++ = '%';
  if (directive.suppressed) *out++ = '*';
  if (directive.precision > 2) {
    *out++ = '.';
    out = std::to_chars(out, out + 10, directive.precision - 1).ptr;
  }
  if (directive.conversion == '[') {
    std::memcpy(out, Format() + conversionIndex,
                static_cast<size_t>(exprLength));
    out += exprLength;
  } else {
    if (directive.conversion == 's' && directive.literalFlags != 0) {
      *out++ = 'f';
      *out++ = static_cast<char>('0' + directive.literalFlags);
    }
    *out++ = directive.conversion;
  }
  *out = '\0';
  return built;
}

void ScanEngine::InsertExpansions(const Directive& directive,
                                  size_t conversionIndex, size_t nextIndex,
                                  int exprLength, bool complement) {
  if (directive.hasPrecision && directive.precision > 1) {
    const char* built = BuildCopy(directive, conversionIndex, exprLength);
    InsertAt(nextIndex, built, 1);
  }
  if (complement) {
    // "%*[" and the rest of the expression after its '~', placed before the
    // copies so that the delimiters are skipped right after this field.
    char* skip = m_work.data() + BuiltOffset(static_cast<size_t>(exprLength));
    std::memcpy(skip, "%*[", 3);
    std::memcpy(skip + 3, Format() + conversionIndex + 2,
                static_cast<size_t>(exprLength) - 2);
    skip[exprLength + 1] = '\0';
    InsertAt(nextIndex, skip, 1);
  }
}

void ScanEngine::InsertAt(size_t index, const char* text, int count) {
  const size_t added = std::strlen(text) * static_cast<size_t>(count);
  if (!m_owned) TakeCopy(added);
  char* copy = m_copy.Reserve(m_copyLength + added + 1);
  InsertRepeated(copy + index, text, count);
  m_copyLength += added;
}
