// Every LibString operation and converter that takes a text or bytes, called
// with (a piece of) the string's own text. Each call must give what the same
// call gives with an independent copy of that text; under AddressSanitizer
// the table also catches any read of a block the call already released.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "platform/SystemTime.h"
#include "string/LibString.h"
#include "tests/support/TempTree.h"

namespace {

// Runs one LibString call twice per table row: first on a string fed from an independent
// std::string copy, then on an equal string fed a pointer into its own buffer. The two returned
// texts and the two final contents must match, so the first run supplies the expectation and no
// row spells one out. What the table checks is therefore sameness under aliasing, not the right
// value of a call. A separate test does the same for a file path, with a fixed expected content.
std::string Bytes(const LibString& s) {
  return std::string(s.GetText(), s.GetLength());
}

// One call: `s` is the string, `own` its text (or, for the reference run, a
// copy of it). Returns what the call returns, as text.
using Call = std::function<std::string(LibString& s, const char* own)>;

// Turns positions, counts and flags into the text that a Call has to return. Rows that make two
// calls join the results without a separator, so 1 and 0 read "10".
std::string Number(long long value) { return std::to_string(value); }

// The fields stand in the order of the Windows SYSTEMTIME record, with the weekday between month
// and day: Tuesday (2), 5 March 2024, 14:09:30 and 7 ms. "dd.MM.yyyy" thus stands for 05.03.2024.
const SystemTime kRecord = {2024, 3, 2, 5, 14, 9, 30, 7};

// One row of the table. The lambdas capture nothing, so both runs of a row start from the same
// state.
struct Case {
  const char* name;
  // Initial content of both strings. The fixed offsets in `call` must stay inside it: in
  // "xyzabcyz", t + 5 is the piece "cyz".
  const char* text;
  // Gets the same offsets in both runs; only the block that `own` points into differs. That
  // pointer is taken once, before the call, so it does not follow the string if its buffer moves.
  Call call;
};

// clang-format off
const Case kCases[] = {
    // Construction, assignment and appending.
    {"Assign", "abcdef", [](LibString& s, const char* t) { s.Assign(t + 2); return std::string(); }},
    {"Assign n", "abcdef", [](LibString& s, const char* t) { s.Assign(t + 1, 3); return std::string(); }},
    {"operator=", "abcdef", [](LibString& s, const char* t) { s = t + 3; return std::string(); }},
    {"AssignOrNull", "abcdef", [](LibString& s, const char* t) { s.AssignOrNull(t + 1, 1); return std::string(); }},
    {"AssignRepeated", "abc", [](LibString& s, const char* t) { s.AssignRepeated(t, 5); return std::string(); }},
    {"Append", "abc", [](LibString& s, const char* t) { s.Append(t); return std::string(); }},
    {"Append n", "abcdefgh", [](LibString& s, const char* t) { s.Append(t + 2, 5); return std::string(); }},
    {"operator+=", "abc", [](LibString& s, const char* t) { s += t; return std::string(); }},
    {"AppendList", "abc", [](LibString& s, const char* t) { s.AppendList(t, t + 1, t, t + 2, nullptr); return std::string(); }},
    {"AppendList fits", "a", [](LibString& s, const char* t) { s.AppendList(t, t, nullptr); return std::string(); }},
    {"Prepend", "abc", [](LibString& s, const char* t) { s.Prepend(t + 1); return std::string(); }},
    {"operator+ left", "abc", [](LibString& s, const char* t) { return Bytes(s + t); }},
    {"operator+ right", "abc", [](LibString& s, const char* t) { return Bytes(t + s); }},
    // Searching and comparing.
    {"FindText", "abcabc", [](LibString& s, const char* t) { return Number(s.FindText(t + 3, 1)); }},
    {"ReverseFindText", "abab", [](LibString& s, const char* t) { return Number(s.ReverseFindText(t + 2)); }},
    {"FindOneOf", "abc", [](LibString& s, const char* t) { return Number(s.FindOneOf(t + 1)); }},
    {"CountText", "abab", [](LibString& s, const char* t) { return Number(s.CountText(t + 2)); }},
    {"Compare", "abc", [](LibString& s, const char* t) { return Number(s.Compare(t, false)) + Number(s.CompareExact(t + 1)); }},
    {"Differs", "abc", [](LibString& s, const char* t) { return Number(s.Differs(t)); }},
    {"StartsWith EndsWith", "abab", [](LibString& s, const char* t) { return Number(s.StartsWith(t + 2)) + Number(s.EndsWith(t + 2, false)); }},
    // Editing in place.
    {"Insert", "abc", [](LibString& s, const char* t) { s.Insert(1, 0, t); return std::string(); }},
    {"RemoveChars", "xyzabcyz", [](LibString& s, const char* t) { s.RemoveChars(t + 5); return std::string(); }},
    {"Replace pattern", "abcabc", [](LibString& s, const char* t) { return Number(s.Replace(t + 4, t + 1)); }},
    {"Replace whole", "ab", [](LibString& s, const char* t) { return Number(s.Replace(t, t)); }},
    {"ReplaceWithNumber", "a1a", [](LibString& s, const char* t) { return Number(s.ReplaceWithNumber(t + 2, 42)); }},
    {"ReplaceWithNumber real", "a1a", [](LibString& s, const char* t) { return Number(s.ReplaceWithNumber(t + 2, 1.5, 2)); }},
    {"Translate", "abcxyz", [](LibString& s, const char* t) { return Number(s.Translate(t, t + 3)); }},
    {"Translate dropping", "abcab", [](LibString& s, const char* t) { return Number(s.Translate(t + 1, t + 4)); }},
    {"TrimLeft", "bxab", [](LibString& s, const char* t) { s.TrimLeft(t + 2); return std::string(); }},
    {"TrimRight", "abxba", [](LibString& s, const char* t) { s.TrimRight(t + 3); return std::string(); }},
    {"Trim", "bxab", [](LibString& s, const char* t) { s.Trim(t + 2); return std::string(); }},
    {"Enclose add", "abc", [](LibString& s, const char* t) { s.Enclose(true, t + 1, t + 1); return std::string(); }},
    {"Enclose remove", "abca", [](LibString& s, const char* t) { s.Enclose(false, t + 3, t + 3); return std::string(); }},
    {"RemovePrefix", "abab", [](LibString& s, const char* t) { return Number(s.RemovePrefix(t + 2)); }},
    {"RemoveSuffix", "abab", [](LibString& s, const char* t) { return Number(s.RemoveSuffix(t + 2, false)); }},
    // Formatting.
    {"Format argument", "abc", [](LibString& s, const char* t) { s.Format("%s!%s", t, t + 1); return std::string(); }},
    {"Format format", "<%d>", [](LibString& s, const char* t) { s.Format(t, 7); return std::string(); }},
    {"Format long", "abc", [](LibString& s, const char* t) { s.Format("%300s|%s", t, t); return std::string(); }},
    // Converters.
    {"FormatHex plain", "A\r\nB", [](LibString& s, const char* t) { return Bytes(s.FormatHex(t, 4, 0, nullptr)); }},
    {"FormatHex mixed", "AB\r\nC", [](LibString& s, const char* t) { return Bytes(s.FormatHex(t, 5, 1, t + 4)); }},
    {"FormatHex prefix", "AB\x01", [](LibString& s, const char* t) { return Bytes(s.FormatHex("x\x02y", 3, 1, t)); }},
    {"PercentEncode", "a \xFF\xC0", [](LibString& s, const char* t) { return Bytes(s.PercentEncode(t)); }},
    {"PercentEncode tail", "a \xFF\xC0", [](LibString& s, const char* t) { return Bytes(s.PercentEncode(t + 2)); }},
    {"FormatGrouped", "'", [](LibString& s, const char* t) { return Bytes(s.FormatGrouped(1234567, 0, t, 1)); }},
    {"FormatDate", "dd.MM.yyyy", [](LibString& s, const char* t) { return Bytes(s.FormatDate(t, &kRecord)); }},
    {"FormatTime", "HH:mm:ss", [](LibString& s, const char* t) { return Bytes(s.FormatTime(t, &kRecord)); }},
    {"GetLocaleText", "dd/MM", [](LibString& s, const char* t) { return Bytes(s.GetLocaleText(2, reinterpret_cast<uintptr_t>(t), reinterpret_cast<uintptr_t>(&kRecord))); }},
};
// clang-format on

TEST(OwnTextArguments, EveryCallGivesWhatItGivesWithACopy) {
  for (const Case& c : kCases) {
    // Names the row in a failure message, since all rows share the same two checks.
    SCOPED_TRACE(c.name);
    LibString expected(c.text);
    // Both strings get the same locale, so the converters that depend on it cannot differ between
    // the runs for that reason.
    expected.SetLocale(9, 1);
    // Kept apart from `expected`, so that whatever the call does to the string's buffer, the
    // argument stays intact until the call is over.
    const std::string copy(c.text);
    const std::string expectedResult = c.call(expected, copy.c_str());

    // A fresh string, because the first run may have changed `expected`. For "Replace pattern" it
    // starts again as "abcabc", with t + 4 = "bc" as the pattern and t + 1 = "bcabc" as the
    // replacement.
    LibString own(c.text);
    own.SetLocale(9, 1);
    // The argument is the string's live text. An operation that overwrites or releases its buffer
    // before it has finished reading the argument shows up here.
    const std::string result = c.call(own, own.GetText());
    // For rows that return an empty text this compares nothing of interest; their outcome shows in
    // the content check below.
    EXPECT_EQ(result, expectedResult);
    // Compares by length and not up to a NUL, so stray bytes after the expected text fail too. As
    // EXPECT does not stop the test, the remaining rows still run.
    EXPECT_EQ(Bytes(own), Bytes(expected));
  }
}

// Reading a file whose path is the string's own text.
TEST(OwnTextArguments, LoadFromFileByItsOwnPath) {
  TempTree tree;
  // Without the folder the load would fail for a reason that has nothing to do with aliasing, so
  // the test stops here.
  ASSERT_TRUE(tree.Created());
  tree.AddFile("own.txt", "contents");
  LibString s(tree.LibraryRoot().c_str());
  // Appending puts the complete path into the string's own buffer, which is what makes the next
  // call an aliased one.
  s += "/own.txt";
  // The string is both the path and the target. The path must have served its purpose before the
  // file's content takes its place.
  EXPECT_TRUE(s.LoadFromFile(s));
  // Only the file's content may remain, with nothing left of the longer path.
  EXPECT_EQ(Bytes(s), "contents");
}

}  // namespace
