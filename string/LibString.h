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
// count as empty. Allocation failure (std::bad_alloc) propagates; the string
// keeps its previous buffer because a new block is always obtained first.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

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

// Calendar record of the locale converters (fields as the platform's
// system-time record: month 1-12, day of week 0 = Sunday).
struct SystemTime {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
};

class LibString {
 public:
  // Tag of the constructor that yields an empty string in locale 0x0419.
  struct RussianLocaleTag {};
  static constexpr RussianLocaleTag kRussianLocale{};

  /// @name Memory and header
  /// @{
  LibString();
  explicit LibString(RussianLocaleTag);
  ~LibString();

  // The header of `text`'s block, or of this string's block by default.
  LibStringHeader* GetHeader(const char* text = nullptr) const;
  // Obtains a block for n characters ((n + 2) rounded up to 4 bytes of area),
  // header zeroed, length 0 with no terminator written. With releaseOld the
  // previous block is freed afterwards. False when no block was obtained.
  bool AllocBuffer(int n, bool releaseOld);
  // Returns the block whose characters start at `text`; null does nothing.
  static void FreeBuffer(char* text);
  // Makes room for n more characters, doubling; true when the block changed.
  bool GrowBy(int n);
  // Always replaces the block by one for n characters, keeping header extras.
  bool PrepareBuffer(int n);
  // Replaces the block by one holding n bytes of `text`; header zeroed.
  bool ReplaceBuffer(const char* text, int n);
  // Copies header bytes 8..43 of `otherText`'s block over this header.
  void CopyHeaderExtras(const char* otherText);
  // Sets the length and writes the terminator; n < nBufferLength.
  void SetLength(int n);
  int GetLength() const;
  bool IsEmpty() const;
  const char* GetText() const { return m_pszText; }
  operator const char*() const { return m_pszText; }
  // New empty block of area 4: the whole header, locale included, is zero.
  LibString& Empty();
  void SetLocale(uint16_t language, uint16_t sublanguage);
  uint32_t GetLocale() const;
  /// @}

  /// @name Construction, assignment and concatenation
  /// @{
  LibString(char ch, int count);
  LibString(const LibString& other);
  explicit LibString(const LibString* other);
  LibString(const char* text);  // NOLINT: plain texts convert implicitly
  explicit LibString(ResourceId id);

  LibString& Assign(const char* text, int n);
  LibString& Assign(const char* text);
  LibString& operator=(const LibString& other);
  LibString& operator=(char ch);
  LibString& operator=(const char* text);
  // Rebuilds on a fresh block; a null text becomes "<null>" (style 1),
  // "NULL" (2), "null" (3) or the empty string (any other style).
  LibString& AssignOrNull(const char* text, int nullStyle);
  void AssignChars(char ch, int n);
  // The text repeated count times; an empty text leaves the string unchanged.
  void AssignRepeated(const char* text, int count);
  // Loads at most 255 characters of the string resource; 0 when it has none.
  int LoadFromResource(ResourceId id);

  LibString& Append(const char* text, int n);
  LibString& Append(const char* text);
  LibString& operator+=(const LibString& other);
  LibString& operator+=(char ch);
  LibString& operator+=(const char* text);
  // Appends each text in turn up to the first null pointer.
  LibString& AppendList(const char* first, ...);
  void Prepend(const char* text);
  // Maps the one character at index (bounded, never from the end) to upper
  // or lower case through the code-page-1251 case table.
  void SetCharCase(bool upper, int index);
  LibString& operator*=(int count);
  /// @}

  /// @name Index rules, slicing, searching and comparison
  /// @{
  bool ClampIndex(int& index) const;
  void ClampRange(int& start, int& count) const;
  void ClampCount(int& count) const;
  bool IsIndexOutOfRange(int index) const;

  char& At(int index);
  char At(int index) const;
  char LastChar() const;

  LibString Slice(int first, int last) const;
  LibString Left(int n) const;
  LibString Right(int n) const;
  LibString Mid(int start, int count) const;
  LibString From(int n) const;
  LibString BeforeNth(char ch, int n) const;
  LibString& KeepLeft(int n);
  LibString& KeepRight(int n);
  LibString& KeepMid(int start, int count);
  LibString& KeepFrom(int n);
  LibString& Delete(int start, int count);

  int Find(char ch, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindText(const char* text, int start = 0) const;
  int ReverseFindText(const char* text) const;
  int FindOneOf(const char* set) const;
  int FindClass(uint32_t mask, int start = 0) const;
  int ReverseFindClass(uint32_t mask) const;
  int CountChar(char ch) const;
  int CountText(const char* text) const;

  int Compare(const char* text, bool caseSensitive) const;
  int CompareExact(const char* text) const;
  int Differs(const LibString& other) const;
  int Differs(const char* text) const;
  bool StartsWith(const char* text, bool caseSensitive = true) const;
  bool EndsWith(const char* text, bool caseSensitive = true) const;
  /// @}

  /// @name Formatting
  /// @{
  void Format(const char* format, ...);
  void FormatV(const char* format, va_list args);
  // Leaves the string unchanged when the resource gives no text.
  void FormatResource(ResourceId id, ...);
  static int EstimateFormatLength(const char* format, va_list args);
  LibString DebugDump(const char* name) const;
  /// @}

  /// @name Editing in place
  /// @{
  LibString& Insert(int mode, int index, const char* text);
  LibString& InsertChar(int mode, int index, char ch);
  LibString& Remove(char ch);
  LibString& RemoveChars(const char* set);
  LibString& RemoveClass(uint32_t mask);
  int ReplaceChar(char oldCh, char newCh, int max = -1);
  int ReplaceClass(uint32_t mask, char newCh, int max = -1);
  int Replace(const char* pattern, const char* replacement, int max = -1);
  int ReplaceWithNumber(const char* pattern, int value);
  int ReplaceWithNumber(const char* pattern, double value, int digits);
  int ExpandTabs(int n);
  int Translate(const char* from, const char* to);
  void TrimLeft(const char* set);
  void TrimLeft(char ch);
  void TrimLeft();
  void TrimRight(const char* set);
  void TrimRight(char ch);
  void TrimRight();
  void Trim(const char* set);
  void Trim(char ch);
  void Trim();
  void Enclose(bool add, const char* prefix, const char* suffix);
  void Enclose(bool add, char prefix, char suffix);
  void Quote(bool add);
  bool RemovePrefix(const char* text, bool caseSensitive = true);
  bool RemoveSuffix(const char* text, bool caseSensitive = true);
  /// @}

  /// @name Whole-file reading and writing (text/WholeFile.cpp)
  /// @{
  bool LoadFromFile(const char* path);
  bool SaveToFile(const char* path) const;
  // Empties the string onto a block with room for n characters and returns
  // the writable area; the caller writes and then calls SetLength.
  char* PrepareLength(int n);
  /// @}

  /// @name Formatted scanning (util/)
  /// @{
  int ScanV(const char* format, va_list args) const;
  int Scan(const char* format, ...) const;
  int Scan(ResourceId formatId, ...) const;
  /// @}

  /// @name Numbers and sizes as text (util/)
  /// @{
  LibString FormatSize(uint32_t low, uint32_t high, int language);
  LibString FormatWords(uint32_t low, uint32_t high, int language, int mode);
  LibString FormatGrouped(uint32_t low, uint32_t high, const char* separator,
                          int mode);
  LibString FormatRoman(int n);
  /// @}

  /// @name Date, time and locale text (util/)
  /// @{
  LibString GetLanguageName(int localized, int upperFirst);
  LibString GetDayName(int day, int full, int upperFirst);
  LibString GetMonthName(int month, int full, int upperFirst);
  LibString FormatDate(const char* picture, const SystemTime* time);
  LibString FormatTime(const char* picture, const SystemTime* time);
  // kind 1: information code `codeOrPicture` (an integer code) with case
  // flag; kind 2: date picture and record; kind 3: time picture and record.
  LibString GetLocaleText(int kind, uintptr_t codeOrPicture,
                          uintptr_t caseFlagOrRecord);
  /// @}

  /// @name Hex dump and percent-encoding (util/)
  /// @{
  LibString FormatHex(const void* data, int count, int mixed,
                      const char* prefix);
  LibString PercentEncode(const char* text);
  /// @}

 private:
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

LibString operator+(const LibString& left, const LibString& right);
LibString operator+(const LibString& left, char right);
LibString operator+(char left, const LibString& right);
LibString operator+(const LibString& left, const char* right);
LibString operator+(const char* left, const LibString& right);
LibString operator*(const LibString& text, int count);
LibString operator*(int count, const LibString& text);
bool operator!=(const LibString& left, const LibString& right);
/// @}
