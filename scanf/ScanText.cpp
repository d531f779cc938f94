// The formatted scanner's main loop: format whitespace and literal
// characters, directive parsing, numeric and count conversions, and the
// result rule.
#include "scanf/ScanText.h"

#include <cstring>

#include "charset/CharClass.h"
#include "scanf/CharBitSet.h"
#include "scanf/FloatField.h"
#include "scanf/IntField.h"
#include "scanf/ScanEngine.h"

static_assert(kWorkAreaSize >= kFloatTextSize,
              "the work area holds the text of a float field");

char* InsertRepeated(char* buffer, const char* text, int n) {
  if (n <= 0 || text == nullptr) return buffer;
  const size_t length = std::strlen(text);
  const size_t inserted = length * static_cast<size_t>(n);
  std::memmove(buffer + inserted, buffer, std::strlen(buffer) + 1);
  for (int copy = 0; copy < n; ++copy) {
    std::memcpy(buffer + length * static_cast<size_t>(copy), text, length);
  }
  return buffer;
}

int ScanWithEngine(const char* text, const char* format, va_list args) {
  ScanEngine engine(text, format, args);
  return engine.Run();
}

ScanEngine::ScanEngine(const char* text, const char* format, va_list args)
    : m_in{text != nullptr ? text : ""} {
  m_source = format != nullptr ? format : "";
  va_copy(m_args, args);
}

void ScanEngine::TakeCopy(size_t room) {
  m_copyLength = std::strlen(m_source);
  // Room for the format and a few inserted directives; insertions grow it.
  char* copy = m_copy.Reserve(m_copyLength + room + 260);
  std::memcpy(copy, m_source, m_copyLength + 1);
  m_owned = true;
}

ScanEngine::~ScanEngine() { va_end(m_args); }

int ScanEngine::Run() {
  while (Step()) {
  }
  if (m_in.LastEndsText() && m_completed == 0 && m_assigned == 0) return -1;
  return m_assigned;
}

bool ScanEngine::Step() {
  const char* copy = Format();
  if (copy[m_format] == '\0') return false;
  m_in.SkipWhile(CLASS_SPACE);
  while (HasAnyClass(copy[m_format], CLASS_SPACE)) ++m_format;
  const char formatChar = copy[m_format];
  if (formatChar == '\0') return false;
  if (formatChar != '%') {
    if (m_in.Read() != static_cast<unsigned char>(formatChar)) return false;
    ++m_format;
    return true;
  }
  return RunDirective();
}

ScanField FieldOf(const Directive& directive) {
  ScanField field;
  field.assign = !directive.suppressed;
  field.hasWidth = directive.hasWidth;
  field.width = directive.width;
  field.hasPrecision = directive.hasPrecision;
  field.precision = directive.precision;
  field.size = directive.size;
  field.is64 = directive.is64;
  field.conversion = directive.conversion;
  return field;
}

bool ScanEngine::RunDirective() {
  const char* copy = Format();
  Directive directive;
  const char* conversion = ParseDirective(copy + m_format + 1, &directive);
  if (conversion == nullptr) return false;
  const size_t conversionIndex = static_cast<size_t>(conversion - copy);
  ScanField field = FieldOf(directive);
  // A literal conversion takes no destination: the next directive gets it.
  // Nor does a bracket expression without its ']', which ends the scan: the
  // caller may not have passed an address for it.
  const bool literal = !IsFieldConversion(directive.conversion);
  m_bracketLength =
      directive.conversion == '[' ? BracketExprLength(conversion) : 0;
  const bool unclosed = directive.conversion == '[' && m_bracketLength == 0;
  if (field.assign && !literal && !unclosed) {
    field.destination = va_arg(m_args, void*);
  }

  if (directive.conversion == 'n') {
    if (field.assign) StoreInteger(field, m_in.consumed);
    return Complete(conversionIndex + 1, true);
  }
  const int first = m_in.Read();
  if (directive.hasWidth && directive.width == 0) {
    m_in.Unread();
    return false;
  }
  if (literal) {
    if (first != static_cast<unsigned char>(directive.written)) {
      m_in.Unread();
      return false;
    }
    return Complete(conversionIndex + 1, false);
  }
  size_t nextIndex = conversionIndex + 1;
  if (!ConvertField(directive, field, conversionIndex, &nextIndex))
    return false;
  return Complete(nextIndex, true);
}

bool ScanEngine::ConvertField(const Directive& directive, ScanField& field,
                              size_t conversionIndex, size_t* nextIndex) {
  bool converted = false;
  switch (directive.conversion) {
    case 'c':
    case 's':
    case '[':
      return ScanTextField(directive, field, conversionIndex, nextIndex);
    case 'e':
    case 'f':
      converted = ScanFloatField(m_in, field, m_work.data());
      break;
    default:
      converted = ScanIntField(m_in, field);
      break;
  }
  if (converted && field.assign) ++m_assigned;
  return converted;
}

// Finishes a directive: moves the format cursor past it and ends the scan
// when the text has ended, unless a %n follows at once to count it.
bool ScanEngine::Complete(size_t nextIndex, bool counted) {
  if (counted) ++m_completed;
  m_format = nextIndex;
  if (m_owned && m_format > kCopyCompactionThreshold) {
    char* copy = m_copy.data();
    std::memmove(copy, copy + m_format, m_copyLength - m_format + 1);
    m_copyLength -= m_format;
    m_format = 0;
  }
  const char* next = Format() + m_format;
  return !m_in.LastEndsText() || (next[0] == '%' && next[1] == 'n');
}
