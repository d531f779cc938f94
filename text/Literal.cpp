// ReadLiteral: reads a quoted literal at a text cursor in write, skip or
// measure mode. All three modes walk the text the same way; they differ only
// in what happens to the value's characters and to the cursor.

#include "text/Literal.h"

#include <string>
#include <vector>

#include "charset/CharClass.h"
#include "text/TokenSkip.h"

namespace {

enum class LiteralMode { kWrite, kSkip, kMeasure };

struct LiteralOptions {
  LiteralMode mode;
  bool join;
  bool escapes;
  bool macros;
  MacroCallback callback;
  void* userData;
};

// What may stand between two joined literals (around a + or &).
constexpr SkipFlags kJoinGap = SKIP_BLANKS | SKIP_CONTINUATIONS |
                               SKIP_LINE_ENDS | SKIP_C_COMMENTS |
                               SKIP_SLASH_COMMENTS;

// Collects the value: counts its characters in every mode and, in write mode,
// stores them, leaving the first position free when the delimiters are kept.
class LiteralSink {
 public:
  LiteralSink(char* buffer, bool keepQuotes)
      : buffer_(buffer), keepQuotes_(keepQuotes) {}

  void Put(char ch) {
    if (buffer_ != nullptr) buffer_[Position()] = ch;
    ++count_;
  }
  void Append(const char* text, int length) {
    for (int i = 0; i < length; ++i) Put(text[i]);
  }
  void Count(int length) { count_ += length; }
  void Terminate() {
    if (buffer_ != nullptr) buffer_[Position()] = '\0';
  }
  // Adds the kept delimiters: the opener in front, and the closer at the end
  // when the literal was closed.
  void AddDelimiters(char opener, char closer, bool closed) {
    if (!keepQuotes_) return;
    if (buffer_ != nullptr) {
      buffer_[0] = opener;
      if (closed) buffer_[count_ + 1] = closer;
    }
    count_ += closed ? 2 : 1;
    keepQuotes_ = false;  // the value now starts at the first position
    Terminate();
  }
  int32_t count() const { return count_; }

 private:
  int32_t Position() const { return count_ + (keepQuotes_ ? 1 : 0); }

  char* buffer_;  // null unless writing
  bool keepQuotes_;
  int32_t count_ = 0;
};

bool IsEndOfText(char ch) {
  return PassesClassMask(static_cast<unsigned char>(ch), CLASS_EOT);
}

bool IsOpener(char ch) { return ch == '"' || ch == '\'' || ch == '<'; }

char CloserOf(char opener) { return opener == '<' ? '>' : opener; }

// Called just past a closer: when another literal with the same opener is
// chained to it, moves *p past that opener and returns true. Otherwise *p ends
// just past the last + or & stepped over (or stays just past the closer).
bool JoinNextLiteral(const char** p, char opener) {
  const char* q = *p;
  SkipIgnorable(&q, nullptr, kJoinGap);
  while (*q == '+' || *q == '&') {
    ++q;
    *p = q;
    SkipIgnorable(&q, nullptr, kJoinGap);
  }
  if (*q != opener) return false;
  *p = q + 1;
  return true;
}

// Handles the %-span at *p: it runs to the next % (included) or to the end of
// the text (excluded). Skip mode steps over it; the other modes add the
// span's expansion, copied as it is.
void ReadMacroSpan(const char** p, const LiteralOptions& options,
                   LiteralSink& sink) {
  const char* start = *p;
  const char* end = start + 1;
  while (!IsEndOfText(*end) && *end != '%') ++end;
  if (*end == '%') ++end;
  *p = end;
  if (options.mode == LiteralMode::kSkip) return;
  std::string span(start, end);
  int length = ExpandMacro(span.c_str(), nullptr, nullptr, options.callback,
                           options.userData);
  if (length <= 0) return;
  if (options.mode == LiteralMode::kMeasure) {
    sink.Count(length);
    return;
  }
  std::vector<char> expansion(static_cast<size_t>(length) + 1);
  ExpandMacro(span.c_str(), expansion.data(), nullptr, options.callback,
              options.userData);
  sink.Append(expansion.data(), length);
}

// Reads the value from just past the opener up to the closer of the last
// joined literal; returns false for an unterminated literal, whose end of
// text then holds the cursor.
bool ReadLiteralBody(const char** cursor, char opener,
                     const LiteralOptions& options, LiteralSink& sink) {
  const char closer = CloserOf(opener);
  const char* p = *cursor;
  for (;;) {
    char ch = *p;
    if (IsEndOfText(ch)) {
      sink.Terminate();
      *cursor = p;
      return false;
    }
    if (ch == closer) {
      ++p;
      sink.Terminate();
      if (options.join && JoinNextLiteral(&p, opener)) continue;
      *cursor = p;
      return true;
    }
    if (ch == '%' && options.macros) {
      ReadMacroSpan(&p, options, sink);
      continue;
    }
    if (ch == '\\') {
      // A backslash before a line end (or the end of the text) vanishes
      // with it, escapes or not.
      SkipIgnorable(&p, nullptr, SKIP_CONTINUATIONS);
      if (*p != '\\') continue;
      if (options.escapes) {
        sink.Put(static_cast<char>(ReadEscapedChar(&p) & 0xFF));
        continue;
      }
    }
    sink.Put(ch);
    ++p;
  }
}

}  // namespace

int32_t ReadLiteral(const char** cursor, char* destination, bool join,
                    bool escapes, bool macros, MacroCallback callback,
                    void* userData, bool keepQuotes) {
  LiteralMode mode = destination == LITERAL_MEASURE ? LiteralMode::kMeasure
                     : destination == nullptr       ? LiteralMode::kSkip
                                                    : LiteralMode::kWrite;
  char* buffer = mode == LiteralMode::kWrite ? destination : nullptr;
  if (buffer != nullptr) buffer[0] = '\0';
  const char* p = *cursor;
  if (!IsOpener(*p)) return 0;
  const char opener = *p++;
  LiteralOptions options{mode, join, escapes, macros, callback, userData};
  LiteralSink sink(buffer, keepQuotes);
  bool closed = ReadLiteralBody(&p, opener, options, sink);
  sink.AddDelimiters(opener, CloserOf(opener), closed);
  if (mode != LiteralMode::kMeasure) *cursor = p;
  return sink.count();
}
