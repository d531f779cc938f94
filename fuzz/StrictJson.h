// A small strict JSON reader for the fuzz targets: RFC 8259 text (UTF-8, no
// trailing commas, no bare control characters), whose strings are decoded
// to bytes by the surrogate-escape rule: a lone \udc80 to \udcff stands for
// the byte 0x80 to 0xff, any other code point for its UTF-8 form. A lone
// surrogate outside that range has no byte meaning and fails the reading.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turns JSON text into a tree of values in one recursive pass, keeping numbers and literals as
// spelled and strings as decoded bytes. Read starts a reader at the first byte; Value picks a
// method by the next character, and Array and Object call Value again for their children. All of
// them share one position that only moves forward. A false from any step passes straight up to
// Read, so nothing is retried and the tree may be left half filled.
struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a string's bytes, a number's or literal's spelling
  // In an object, items[i] belongs to keys[i]. Duplicate keys are all kept, in the order they
  // appear.
  std::vector<JsonValue> items;   // an array's, or an object's values
  std::vector<std::string> keys;  // an object's keys, in text order
};

class StrictJson {
 public:
  // Reads the whole `text` as one JSON value; false on any fault.
  static bool Read(std::string_view text, JsonValue& value) {
    // The tree is appended to and never cleared, so pass a freshly made value.
    StrictJson reader(text);
    reader.SkipSpace();
    if (!reader.Value(value, 0)) return false;
    reader.SkipSpace();
    // Text left over after the value fails here: "01" reads as the number 0 and stops before the
    // 1.
    return reader.m_at == text.size();
  }

 private:
  explicit StrictJson(std::string_view text) : m_text(text) {}

  // The outermost value has depth 0, so a value inside 64 arrays is still read and one inside 65
  // is refused. This bounds the recursion.
  static constexpr int kMaxDepth = 64;

  int Peek() const {
    // The cast keeps bytes from 0x80 up positive, so that 0xFF is not mistaken for -1, the end of
    // the text.
    return m_at < m_text.size() ? static_cast<unsigned char>(m_text[m_at]) : -1;
  }
  bool Eat(char ch) {
    if (Peek() != static_cast<unsigned char>(ch)) return false;
    ++m_at;
    return true;
  }
  void SkipSpace() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')
      ++m_at;
  }

  bool Value(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return false;
    switch (Peek()) {
      case '{':
        return Object(value, depth);
      case '[':
        return Array(value, depth);
      case '"':
        value.kind = JsonValue::Kind::String;
        return String(value.text);
      case 't':
        value.kind = JsonValue::Kind::Boolean;
        return Word("true", value);
      case 'f':
        value.kind = JsonValue::Kind::Boolean;
        return Word("false", value);
      case 'n':
        value.kind = JsonValue::Kind::Null;
        return Word("null", value);
      // Anything else, the end of the text included, goes to Number, which refuses it for want of
      // a digit.
      default:
        value.kind = JsonValue::Kind::Number;
        return Number(value.text);
    }
  }

  bool Word(std::string_view word, JsonValue& value) {
    // Only the prefix is compared; in "truex" the x is left for the caller, which finds no
    // separator or end there and fails.
    if (m_text.substr(m_at, word.size()) != word) return false;
    value.text = word;
    m_at += word.size();
    return true;
  }

  bool Digits() {
    const size_t start = m_at;
    while (Peek() >= '0' && Peek() <= '9') ++m_at;
    return m_at > start;
  }

  bool Number(std::string& spelling) {
    const size_t start = m_at;
    Eat('-');
    // A leading zero stands alone, so no further digits are taken after it.
    if (Eat('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Eat('.') && !Digits()) return false;
    if (Eat('e') || Eat('E')) {
      if (!Eat('+')) Eat('-');
      if (!Digits()) return false;
    }
    // The spelling is kept without conversion, so 1.0 and 1 stay distinct and no precision is
    // lost.
    spelling = m_text.substr(start, m_at - start);
    return true;
  }

  bool Array(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Array;
    ++m_at;
    SkipSpace();
    // An empty array is accepted only here. After a comma the loop demands a value, so "[1,]"
    // fails when Number meets the bracket.
    if (Eat(']')) return true;
    for (;;) {
      SkipSpace();
      value.items.emplace_back();
      if (!Value(value.items.back(), depth + 1)) return false;
      SkipSpace();
      if (Eat(']')) return true;
      if (!Eat(',')) return false;
    }
  }

  bool Object(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Object;
    ++m_at;
    SkipSpace();
    if (Eat('}')) return true;
    for (;;) {
      SkipSpace();
      std::string key;
      if (Peek() != '"' || !String(key)) return false;
      SkipSpace();
      if (!Eat(':')) return false;
      SkipSpace();
      // Key and value slot are added together, before the value is read, which keeps the two
      // vectors the same length.
      value.keys.push_back(std::move(key));
      value.items.emplace_back();
      if (!Value(value.items.back(), depth + 1)) return false;
      SkipSpace();
      if (Eat('}')) return true;
      if (!Eat(',')) return false;
    }
  }

  static void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool Hex4(uint32_t& code) {
    // Checked once up front, so the loop can index without testing for the end.
    if (m_text.size() - m_at < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char ch = m_text[m_at++];
      int digit;
      if (ch >= '0' && ch <= '9') {
        digit = ch - '0';
      } else if (ch >= 'a' && ch <= 'f') {
        digit = ch - 'a' + 10;
      } else if (ch >= 'A' && ch <= 'F') {
        digit = ch - 'A' + 10;
      } else {
        return false;
      }
      code = code << 4 | static_cast<uint32_t>(digit);
    }
    return true;
  }

  // After "\u": a code point, a surrogate pair, or an escaped byte.
  bool UnicodeEscape(std::string& out) {
    uint32_t code;
    if (!Hex4(code)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low;
      if (!Eat('\\') || !Eat('u') || !Hex4(low) || low < 0xDC00 ||
          low > 0xDFFF) {
        return false;
      }
      AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
    } else if (code >= 0xDC80 && code <= 0xDCFF) {
      out += static_cast<char>(code - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      return false;
    } else {
      AppendUtf8(out, code);
    }
    return true;
  }

  bool Escape(std::string& out) {
    const int ch = Peek();
    ++m_at;
    switch (ch) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': return UnicodeEscape(out);
      default: return false;
    }
  }

  // One UTF-8 character written as it is: the shortest form of a scalar
  // value, no surrogates, nothing past U+10FFFF.
  bool RawCharacter(std::string& out) {
    const int lead = Peek();
    int length;
    uint32_t code;
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++m_at;
      return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = static_cast<uint32_t>(lead & 0x1F);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = static_cast<uint32_t>(lead & 0x0F);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = static_cast<uint32_t>(lead & 0x07);
    } else {
      return false;
    }
    if (m_text.size() - m_at < static_cast<size_t>(length)) return false;
    for (int i = 1; i < length; ++i) {
      const unsigned char next = static_cast<unsigned char>(m_text[m_at + i]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
      code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, the least code point that needs that many bytes; E0 80 80 decodes to 0,
    // below 0x800, and is refused.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    out.append(m_text.substr(m_at, static_cast<size_t>(length)));
    m_at += static_cast<size_t>(length);
    return true;
  }

  bool String(std::string& out) {
    ++m_at;  // the opening quote
    for (;;) {
      const int ch = Peek();
      // The end of the text is -1, so this one test also catches an unclosed string, and
      // RawCharacter never sees the end.
      if (ch < 0x20) return false;  // the end of the text or a bare control
      if (ch == '"') {
        ++m_at;
        return true;
      }
      if (ch == '\\') {
        ++m_at;
        if (!Escape(out)) return false;
      } else if (!RawCharacter(out)) {
        return false;
      }
    }
  }

  std::string_view m_text;
  size_t m_at = 0;
};
