// The state of one formatted scan and the steps that work on it. Internal to
// ScanText (scanf/ScanText.cpp runs the format, scanf/ScanTextField.cpp reads
// the %c, %s and %[ fields and expands repetitions and complement skips).
#pragma once

#include <cstdarg>
#include <cstddef>

#include "scanf/CharBitSet.h"
#include "scanf/ScanBuffer.h"
#include "scanf/ScanDirective.h"
#include "scanf/ScanReader.h"

// Size of the work area: a bracket expression in its first half, a directive
// built for insertion from kBuiltDirectiveOffset on, a float field's text or
// a decoded literal. It grows for longer expressions and literals.
inline constexpr size_t kWorkAreaSize = 400;
inline constexpr size_t kBuiltDirectiveOffset = 200;
// Room a built directive needs beyond its bracket expression: "%*", a
// precision of up to ten digits with its point, and the terminator.
inline constexpr size_t kBuiltDirectiveExtra = 14;
// A working copy whose read part is longer than this drops that part, so a
// long run of repetitions keeps it small.
inline constexpr size_t kCopyCompactionThreshold = 4096;

// Takes the run of members of `set` at the reader's cursor, up to the
// field's width, as reading each one and leaving the first non-member unread
// would; returns the run's length. The width is used up.
int TakeSetRun(const CharBitSet& set, ScanReader& source, ScanField& field);

// The field a directive reads: its width, size and conversion, and whether
// it assigns (no destination yet).
ScanField FieldOf(const Directive& directive);

// A format that is one numeric or plain bracket directive and nothing else
// ("%d", "%lf", "%[a-z]"), scanned without the engine's working state: true
// with *result set when the format is one, false (nothing read, nothing
// taken from `args`) for any other.
bool ScanSingleField(const char* text, const char* format, va_list args,
                     int* result);

// Any format, read by the engine's directive loop (ScanText tries the
// short way first).
int ScanWithEngine(const char* text, const char* format, va_list args);

class ScanEngine {
 public:
  ScanEngine(const char* text, const char* format, va_list args);
  ~ScanEngine();
  ScanEngine(const ScanEngine&) = delete;
  ScanEngine& operator=(const ScanEngine&) = delete;

  // Runs the whole format and returns the scan's result.
  int Run();

 private:
  // Each step returns false when the scan ends.
  bool Step();
  bool RunDirective();
  bool ConvertField(const Directive& directive, ScanField& field,
                    size_t conversionIndex, size_t* nextIndex);
  bool Complete(size_t nextIndex, bool counted);

  bool ScanTextField(const Directive& directive, ScanField& field,
                     size_t conversionIndex, size_t* nextIndex);
  int PrepareBracket(size_t conversionIndex, bool* complement);
  void ReadCharacters(ScanReader& source, const Directive& directive,
                      ScanField& field);
  char* ReadWideCharacters(ScanReader& source, ScanField& field, char* out);
  void ReadQuotedField(const Directive& directive, ScanField& field);
  void InsertExpansions(const Directive& directive, size_t conversionIndex,
                        size_t nextIndex, int exprLength, bool complement);
  char* BuildCopy(const Directive& directive, size_t conversionIndex,
                  int exprLength);
  void InsertAt(size_t index, const char* text, int count);

  ScanReader m_in;
  // The format as it is read. Most formats insert nothing, so the scan
  // reads the caller's format in place; the first insertion copies it into
  // m_copy, the working copy, which the scan reads from then on.
  const char* Format() const { return m_owned ? m_copy.data() : m_source; }
  void TakeCopy(size_t room);

  const char* m_source;
  bool m_owned = false;
  ScanBuffer<512> m_copy;
  size_t m_copyLength = 0;
  size_t m_format = 0;  // index of the format cursor in the working copy
  ScanBuffer<kWorkAreaSize> m_work;
  CharBitSet m_set;
  int m_bracketLength = 0;  // of the directive's bracket expression, if any
  int m_completed = 0;  // directives completed, suppressed ones included
  int m_assigned = 0;   // fields stored: the result
  va_list m_args;
};
