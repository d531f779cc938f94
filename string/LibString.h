// LibString: the library's heap string of 8-bit characters.
//
// An object is one pointer to NUL-terminated characters. The block that holds
// the characters also holds, 44 bytes in front of them, a LibStringHeader with
// the length, the capacity and a locale id. Every object owns its block alone:
// copies, assignments and results never share characters.
//
// Index model: a negative index counts from the end, an index past the end
// addresses the last character, a negative count runs backwards. Searches
// return -1 when nothing is found. Null texts are accepted everywhere and
// count as empty. Every text or byte argument may be the string's own text
// or a piece of it: it is read as it was when the call began. Allocation
// failure (std::bad_alloc) propagates; the string keeps its previous buffer
// because a new block is always obtained first.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/SystemTime.h"

// The hidden header in front of every LibString's characters.
struct LibStringHeader {
  int32_t nStringLength;  // characters in use, terminator not counted
  int32_t nBufferLength;  // bytes of the character area
  int32_t nReserved;      // always 0
  uint32_t nLocaleId;     // locale for the converters; 0 = user's default
  uint8_t reserved[28];   // always 0
};
static_assert(sizeof(LibStringHeader) == 44, "the header is 44 bytes");

// A string-resource id, kept apart from integers so that a number never
// silently selects the resource constructor or the resource overloads.
struct ResourceId {
  uint32_t value;
};

class LibString {
 public:
  // Tag of the constructor that yields an empty string in locale 0x0419.
  struct RussianLocaleTag {};
  static constexpr RussianLocaleTag kRussianLocale{};

  /// @name Memory and header
  /// @{
  // An empty string on a block of area 4, locale 0.
  LibString();
  // An empty string whose locale is 0x0419 (Russian).
  explicit LibString(RussianLocaleTag);
  // Returns the block to the allocator.
  ~LibString();

  // The header of `text`'s block, or of this string's block by default.
  LibStringHeader* GetHeader(const char* text = nullptr) const {
    const char* base = text != nullptr ? text : m_pszText;
    return reinterpret_cast<LibStringHeader*>(const_cast<char*>(base) -
                                              sizeof(LibStringHeader));
  }
  // Obtains a block for n characters ((n + 2) rounded up to 4 bytes of area),
  // header zeroed, length 0 with no terminator written. With releaseOld the
  // previous block is freed afterwards. Returns true; exhaustion throws.
  bool AllocBuffer(int n, bool releaseOld);
  // Returns the block whose characters start at `text`; null does nothing.
  static void FreeBuffer(char* text);
  // Makes room for n more characters by doubling (length 0 until the
  // caller's SetLength); true when the block was replaced, false when it
  // already had room.
  bool GrowBy(int n);
  // Always replaces the block by one for n characters, content discarded and
  // header extras kept; true when an old block existed and was replaced.
  bool PrepareBuffer(int n);
  // Replaces the block by one holding n bytes of `text`, header zeroed;
  // false, changing nothing, for a null text.
  bool ReplaceBuffer(const char* text, int n);
  // Copies header bytes 8..43 of `otherText`'s block over this header.
  void CopyHeaderExtras(const char* otherText);
  // Sets the length and writes the terminator; n must be below
  // nBufferLength (not checked).
  void SetLength(int n) {
    GetHeader()->nStringLength = n;
    m_pszText[n] = '\0';
  }
  // nStringLength: the characters in use, NULs inside included.
  int GetLength() const { return GetHeader()->nStringLength; }
  // True when the length is 0.
  bool IsEmpty() const { return GetHeader()->nStringLength == 0; }
  // The NUL-terminated characters, valid until the string next changes.
  const char* GetText() const { return m_pszText; }
  operator const char*() const { return m_pszText; }
  // New empty block of area 4: the whole header, locale included, is zero;
  // returns this string.
  LibString& Empty();
  // nLocaleId = (sublanguage << 10 | language) kept to 16 bits.
  void SetLocale(uint16_t language, uint16_t sublanguage);
  // nLocaleId; 0 means the user's default locale.
  uint32_t GetLocale() const;
  /// @}

  /// @name Construction, assignment and concatenation
  /// @{
  // `count` copies of `ch` (AssignChars).
  LibString(char ch, int count);
  // All of the other's bytes, NULs included; the locale starts at 0.
  LibString(const LibString& other);
  // A copy of *other; the empty string for a null pointer.
  explicit LibString(const LibString* other);
  // The text's bytes; the empty string for a null text.
  LibString(const char* text);  // NOLINT: plain texts convert implicitly
  // The string resource (LoadFromResource); empty when it has no text.
  explicit LibString(ResourceId id);

  // n bytes of the text (NULs included), header extras kept; a null text or
  // n <= 0 empties the string (locale reset). Returns this string.
  LibString& Assign(const char* text, int n);
  // Assign of the text's SafeLength bytes; returns this string.
  LibString& Assign(const char* text);
  // Assign of the other's bytes and length; returns this string.
  LibString& operator=(const LibString& other);
  // The one byte (a NUL gives length 1 reading as ""); returns this string.
  LibString& operator=(char ch);
  // As Assign(text); returns this string.
  LibString& operator=(const char* text);
  // Rebuilds on a fresh block; a null text becomes "<null>" (style 1),
  // "NULL" (2), "null" (3) or the empty string (any other style); the header
  // is zeroed. Returns this string.
  LibString& AssignOrNull(const char* text, int nullStyle);
  // n copies of `ch` (a negative n counts as 0), header extras kept.
  void AssignChars(char ch, int n);
  // The text repeated count times; an empty text leaves the string unchanged.
  void AssignRepeated(const char* text, int count);
  // Loads at most 255 characters of the string resource; returns how many,
  // 0 (empty string) when it has none.
  int LoadFromResource(ResourceId id);

  // Appends n bytes of the text, growing by doubling; a null text or n <= 0
  // changes nothing. Returns this string.
  LibString& Append(const char* text, int n);
  // Append of the text's SafeLength bytes; returns this string.
  LibString& Append(const char* text);
  // Append of the other's bytes and length; returns this string.
  LibString& operator+=(const LibString& other);
  // Appends the one byte (a NUL too); returns this string.
  LibString& operator+=(char ch) {
    LibStringHeader* header = GetHeader();
    const int length = header->nStringLength;
    if (length + 2 > header->nBufferLength) return AppendSlow(ch);
    m_pszText[length] = ch;  // room for the byte and the terminator
    m_pszText[length + 1] = '\0';
    header->nStringLength = length + 1;
    return *this;
  }
  // As Append(text); returns this string.
  LibString& operator+=(const char* text);
  // Appends each text in turn up to the first null pointer; returns this
  // string.
  LibString& AppendList(const char* first, ...);
  // The text followed by the old content; a null text adds nothing.
  void Prepend(const char* text);
  // Maps the one character at index (bounded, never from the end) to upper
  // or lower case through the code-page-1251 case table.
  void SetCharCase(bool upper, int index);
  // The content repeated count times (0 or less: empty); returns this string.
  LibString& operator*=(int count);
  /// @}

  /// @name Index rules, slicing, searching and comparison
  /// @{
  // Moves the index into the string (negative: from the end; past the end:
  // the last character; 0 on an empty string); returns true when the index
  // came in negative.
  bool ClampIndex(int& index) const {
    const int length = GetLength();
    const bool negative = index < 0;
    if (negative) index += length;
    if (index >= length) index = length - 1;
    if (index < 0) index = 0;
    return negative;
  }
  // Clamps the start and turns a negative count (or a negative start) into
  // the characters ending at the start; the range always lies inside the
  // string, count 0 on an empty string.
  void ClampRange(int& start, int& count) const;
  // Clamps the count to 0..length.
  void ClampCount(int& count) const;
  // True when the index is not in -length..length-1.
  bool IsIndexOutOfRange(int index) const;

  // The character at the clamped index; the terminator on an empty string.
  char& At(int index);
  char At(int index) const;
  // The last character; NUL for an empty string.
  char LastChar() const;

  // The characters from `first` to `last`, both clamped and included; empty
  // when last comes before first.
  LibString Slice(int first, int last) const;
  // The first n characters (all when n is larger); a negative n hands over
  // to Right(length + n), the string without its first -n characters.
  LibString Left(int n) const;
  // The last n characters (all when n is larger); a negative n hands over to
  // Left(length + n), the string without its last -n characters.
  LibString Right(int n) const;
  // The characters of ClampRange(start, count), a negative start first
  // becoming -start - |count|; a negative count gives a copy with
  // Delete(start, -count) applied instead.
  LibString Mid(int start, int count) const;
  // The characters from index n on; Left(-n) for a negative n, empty for n
  // at or past the end.
  LibString From(int n) const;
  // The text before the n-th occurrence of ch; empty when there are fewer
  // than n or n <= 0.
  LibString BeforeNth(char ch, int n) const;
  // Each Keep form replaces the content by its slice and returns this
  // string.
  LibString& KeepLeft(int n);
  LibString& KeepRight(int n);
  LibString& KeepMid(int start, int count);
  LibString& KeepFrom(int n);
  // Removes the characters of ClampRange(start, count) in place (header
  // kept); returns this string.
  LibString& Delete(int start, int count);

  // Index of the first ch at or after start (below 0 counts as 0); -1 when
  // none or start is at or past the end.
  int Find(char ch, int start = 0) const;
  // Index of the last ch; -1 when none.
  int ReverseFind(char ch) const;
  // Index of the first occurrence starting at or after start (start may
  // equal the length); -1 when none, for a null text or a start past the end.
  int FindText(const char* text, int start = 0) const;
  // Index of the last, possibly overlapping, occurrence; the length for ""
  // and -1 when none or for a null text.
  int ReverseFindText(const char* text) const;
  // Index of the first character in the set; -1 when none or the set is
  // null or empty.
  int FindOneOf(const char* set) const;
  // Index of the first character at or after start that passes the class
  // mask (start below 0 counts as 0); -1 when none or start is at or past
  // the end.
  int FindClass(uint32_t mask, int start = 0) const;
  // Index of the last character that passes the class mask; -1 when none.
  int ReverseFindClass(uint32_t mask) const;
  // How many times ch occurs in the C text; 0 for a NUL.
  int CountChar(char ch) const;
  // How many non-overlapping occurrences; 0 for a null or empty text.
  int CountText(const char* text) const;

  // Negative, 0 or positive as the C text sorts before, equal to or after
  // `text` (null counts as ""): bytes as unsigned values, or with A-Z read
  // as a-z when not case-sensitive.
  int Compare(const char* text, bool caseSensitive) const;
  // Compare, case-sensitive.
  int CompareExact(const char* text) const;
  // 1 when the two C texts differ byte for byte, else 0 (null counts as "").
  int Differs(const LibString& other) const;
  int Differs(const char* text) const;
  // True when the string begins with the text under that case rule; always
  // true for a null or empty text.
  bool StartsWith(const char* text, bool caseSensitive = true) const;
  // True when the string ends with the text; always true for a null or
  // empty text.
  bool EndsWith(const char* text, bool caseSensitive = true) const;
  /// @}

  /// @name Formatting
  /// printf-style formats with the Windows runtime's conventions (I64, h, l,
  /// S, "(null)"; see string/FormatWriter.h). The new block is sized by
  /// EstimateFormatLength, or by the real length when that is longer; an
  /// argument may be this string's own text; header extras are kept.
  /// @{
  // Replaces the content by the formatted text; empty when the output would
  // be longer than any string can hold, or when one conversion asks for a
  // width, or a number for a precision, above 1,048,576 characters.
  void Format(const char* format, ...);
  // Format with an argument list, which is read and left for the caller.
  void FormatV(const char* format, va_list args);
  // Format with the string resource as the format; leaves the string
  // unchanged when the resource gives no text.
  void FormatResource(ResourceId id, ...);
  // The fixed-allowance upper bound of the output length for ordinary
  // formats (32 per integer or pointer, 128 per real, 312 + precision per
  // %f, text lengths, +1 per conversion); 0 for a null format.
  static int EstimateFormatLength(const char* format, va_list args);
  // A new string with the name, the text, nStringLength and nBufferLength,
  // four lines each ended by CR LF.
  LibString DebugDump(const char* name) const;
  /// @}

  /// @name Editing in place
  /// A `max` of 0 does nothing and reports 0, a negative one has no limit, a
  /// positive m stops after m replacements. Null texts and sets change nothing.
  /// @{
  // Inserts the text before the character at the clamped index, or after it
  // with mode 1; a null or empty text changes nothing. Returns this string.
  LibString& Insert(int mode, int index, const char* text) {
    // Measured here, where a literal's length is known without a call.
    return InsertBytes(mode, index, text,
                       text != nullptr ? static_cast<int>(std::strlen(text)) : 0);
  }
  // Insert of the one character; returns this string.
  LibString& InsertChar(int mode, int index, char ch);
  // Drops every byte equal to ch (a NUL drops nothing); returns this string.
  LibString& Remove(char ch);
  // Drops every byte of the set (an empty set changes nothing); returns
  // this string.
  LibString& RemoveChars(const char* set);
  // Drops every byte that passes the class mask; returns this string.
  LibString& RemoveClass(uint32_t mask);
  // Overwrites occurrences of oldCh by newCh; the count, 0 when none.
  int ReplaceChar(char oldCh, char newCh, int max = -1);
  // Overwrites bytes passing the mask by newCh; the count, 0 when none.
  int ReplaceClass(uint32_t mask, char newCh, int max = -1);
  // Replaces non-overlapping occurrences from the left; the count, 0 when
  // none. An empty pattern puts the replacement in front max times (0 with
  // no limit).
  int Replace(const char* pattern, const char* replacement, int max = -1);
  // Replaces every occurrence by the "%d" text; the count.
  int ReplaceWithNumber(const char* pattern, int value);
  // Replaces every occurrence by the "%.<digits>f" text; the count.
  int ReplaceWithNumber(const char* pattern, double value, int digits);
  // Replaces every tab by n plus signs (not spaces); the number of tabs.
  int ExpandTabs(int n);
  // Maps bytes of `from` to the byte at the same place of `to`, dropping
  // those beyond its end; the new length, 0 when `from` is empty.
  int Translate(const char* from, const char* to);
  // Removes the leading run of bytes in the set (one character, or a single
  // space when none is given: tabs and line ends stay); an empty set does
  // nothing. TrimRight removes the trailing run, Trim both.
  // None of them reports anything.
  void TrimLeft(const char* set);
  void TrimLeft(char ch);
  void TrimLeft();
  void TrimRight(const char* set);
  void TrimRight(char ch);
  void TrimRight();
  void Trim(const char* set);
  void Trim(char ch);
  void Trim();
  // With add, puts the prefix in front and the suffix behind where they are
  // missing; without, removes those present. Both are tested, case-sensitive,
  // before any change; an empty one always counts as present. No result.
  void Enclose(bool add, const char* prefix, const char* suffix);
  void Enclose(bool add, char prefix, char suffix);
  // Enclose with a double quote on both sides; no result.
  void Quote(bool add);
  // Deletes the text from the start when StartsWith holds; false otherwise.
  bool RemovePrefix(const char* text, bool caseSensitive = true);
  // Deletes the text from the end when EndsWith holds; false otherwise.
  bool RemoveSuffix(const char* text, bool caseSensitive = true);
  /// @}

  /// @name Whole-file reading and writing (text/WholeFile.cpp)
  /// @{
  // Reads the whole file (bytes unchanged, NUL bytes included); false, with
  // the string left exactly as it was, when the file cannot be read.
  bool LoadFromFile(const char* path);
  // Writes all GetLength() bytes as the whole file; false when the file
  // cannot be created or the write fails.
  bool SaveToFile(const char* path) const;
  // Replaces the block by a fresh one of length n (header extras kept, a NUL
  // at index n) and returns the character area, whose first n bytes are not
  // initialised: the caller fills exactly those. A negative n counts as 0.
  char* PrepareLength(int n);
  /// @}

  /// @name Formatted scanning (scanf/)
  /// @{
  // ScanText (scanf/ScanText.h) over this string's characters: the number of
  // fields assigned, or -1 when the text ended before anything completed.
  // The string itself is not changed.
  int ScanV(const char* format, va_list args) const;
  // ScanV with the destinations as trailing arguments; the same result.
  int Scan(const char* format, ...) const;
  // Scans by the format held in string resource `formatId`; 0 when the
  // resource gives no text.
  int Scan(ResourceId formatId, ...) const;
  /// @}

  /// @name Numbers and sizes as text (convert/)
  /// Each sets the string's content and returns a copy. The number is
  /// high * 2^32 + low; in mode 0 of FormatWords and FormatGrouped it is
  /// high * 1,000,000,000 + low instead. Cyrillic texts are code page 1251.
  /// @{
  // The signed byte count as "1023 bytes" or "1.50 Kb" (language 0), "1023
  // байт" or "1.50 КБ" (any other language); below 1024 the low word alone
  // is shown, as a signed 32-bit number. Never fails.
  LibString FormatSize(uint32_t low, uint32_t high, int language);
  // The number in words, language 0 Russian, 1 Ukrainian, 2 English; the
  // empty string for any other language.
  LibString FormatWords(uint32_t low, uint32_t high, int language, int mode);
  // The signed number with its digits grouped by threes and the separator
  // (null or empty: none) between the groups; never fails.
  LibString FormatGrouped(uint32_t low, uint32_t high, const char* separator,
                          int mode);
  // The Roman numeral of 1 to 5331; outside that, an empty result and the
  // string's content unchanged.
  LibString FormatRoman(int n);
  /// @}

  /// @name Date, time and locale text (convert/)
  /// Texts of the string's own locale (GetLocale; 0 = the user's default), in
  /// code page 1251, at most 255 characters. Each sets the string's content
  /// and returns a copy; on failure (unknown locale, impossible record, text
  /// too long) the string is emptied, which resets its locale to 0.
  /// @{
  // The language's name in its own language (localized non-zero) or in
  // English, first letter upper or lower case.
  LibString GetLanguageName(int localized, int upperFirst);
  // The stand-alone weekday name, day 0 = Monday (modulo 7), full (1) or
  // abbreviated (0), first letter upper or lower case.
  LibString GetDayName(int day, int full, int upperFirst);
  // The stand-alone month name, month 0 = January (modulo 12), full (1) or
  // abbreviated (0), first letter upper or lower case.
  LibString GetMonthName(int month, int full, int upperFirst);
  // The date by a picture such as "dd.MM.yyyy" (null: the locale's short
  // date) of the record (null: today).
  LibString FormatDate(const char* picture, const SystemTime* time);
  // The time by a picture such as "HH:mm:ss" (null: the locale's time
  // picture) of the record (null: now), always with hours 0 to 23.
  LibString FormatTime(const char* picture, const SystemTime* time);
  // kind 1: information code `codeOrPicture` (an integer code) with case
  // flag; kind 2: date picture and record; kind 3: time picture and record.
  // Any other kind fails.
  LibString GetLocaleText(int kind, uintptr_t codeOrPicture,
                          uintptr_t caseFlagOrRecord);
  /// @}

  /// @name Hex dump and percent-encoding (convert/)
  /// Each empties the string (locale reset to 0), fills it and returns a copy.
  /// @{
  // The bytes as "%.2X" pairs (mixed 0), or mixed: printable bytes (0x20 and
  // up) as themselves with `prefix` before each run, control bytes as hex set
  // off by spaces. Empty for a count of 0 or less.
  LibString FormatHex(const void* data, int count, int mixed,
                      const char* prefix);
  // The code-page-1251 text in UTF-8 with every byte of 0x80 and up written
  // as %XX; empty for a null or empty text.
  LibString PercentEncode(const char* text);
  /// @}

 private:
  // FormatGrouped with one separator byte that is no digit.
  LibString AssignGrouped(uint64_t magnitude, bool negative, char separator);
  // Insert of the first textLength bytes of text.
  LibString& InsertBytes(int mode, int index, const char* text, int textLength);
  // FormatV for every format but one bare integer.
  void FormatByWalk(const char* format, va_list args);
  // InsertBytes and Assign when a new block is needed.
  void InsertIntoFreshBlock(int index, const char* text, int textLength);
  void AssignToFreshBlock(const char* text, int n);
  // operator+= of a character when the block must grow.
  LibString& AppendSlow(char ch);

  char* m_pszText;
};

/// @name Free functions
/// @{
// strlen of the text; 0 for a null pointer.
int SafeLength(const char* text);
// h = h * 33 + (signed byte) over the text, wrapping in 32 bits.
int32_t HashText(const char* text);
// First byte of `text` that passes the class mask; null when none.
const char* FindClassInText(const char* text, uint32_t mask);

// A new string: the left operand's bytes, then the right operand's (a null
// text adds nothing, a character adds its one byte).
LibString operator+(const LibString& left, const LibString& right);
LibString operator+(const LibString& left, char right);
LibString operator+(char left, const LibString& right);
LibString operator+(const LibString& left, const char* right);
LibString operator+(const char* left, const LibString& right);
// A new string: the text repeated count times, empty for 0 or less.
LibString operator*(const LibString& text, int count);
LibString operator*(int count, const LibString& text);
// Differs: true when the two C texts differ byte for byte.
bool operator!=(const LibString& left, const LibString& right);
/// @}
