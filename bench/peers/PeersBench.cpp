// The toolkit side by side with what a C++ user would reach for instead:
// the C library, the standard library, {fmt}, ICU, and a short hand-written
// loop where nothing else does the job. Every side of a case computes the
// same text; the program checks that they agree before timing anything, and
// after the runs prints each case's time as a ratio to its best peer.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <strings.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "convert/Guid.h"
#include "platform/CodePage.h"
#include "scanf/ScanText.h"
#include "string/LibString.h"

namespace {

// ---------------------------------------------------------------------------
// Cases and sides

struct Side {
  std::string name;
  bool ours;
  std::function<std::string()> output;  // the text one call produces
  std::function<void()> call;           // one call, its result discarded
};

struct Case {
  std::string name;
  std::vector<Side> sides;
};

std::vector<Case>& Cases() {
  static std::vector<Case> cases;
  return cases;
}

// Adds one side of the current case. `op` does one call and returns
// something that shows its result (a view, a number); `show` turns that into
// the text compared across sides.
template <typename Op, typename Show>
void AddSide(const char* name, bool ours, Op op, Show show) {
  Case& current = Cases().back();
  current.sides.push_back({name, ours,
                           [op, show]() mutable { return show(op()); },
                           [op]() mutable {
                             auto result = op();
                             benchmark::DoNotOptimize(result);
                           }});
  const std::string full = current.name + "/" + name;
  benchmark::RegisterBenchmark(full.c_str(),
                               [op](benchmark::State& state) mutable {
                                 for (auto _ : state) {
                                   auto result = op();
                                   benchmark::DoNotOptimize(result);
                                   benchmark::ClobberMemory();
                                 }
                               })
      ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
      });
}

// The pointer, hidden from the optimiser, so that no side is computed from
// its constant input at compile time.
template <typename T>
T* Hide(T* pointer) {
  benchmark::DoNotOptimize(pointer);
  return pointer;
}

std::string ShowView(std::string_view view) { return std::string(view); }

template <typename Op>
void Ours(const char* name, Op op) {
  AddSide(name, true, op, ShowView);
}
template <typename Op>
void Peer(const char* name, Op op) {
  AddSide(name, false, op, ShowView);
}

void BeginCase(const char* name) { Cases().push_back({name, {}}); }

std::string_view View(const LibString& s) {
  return std::string_view(s.GetText(), static_cast<size_t>(s.GetLength()));
}

// Our side of a case whose result is a new LibString, as the converters
// return one: the string is what is timed, its text is what is compared.
template <typename Op>
void OursString(const char* name, Op op) {
  AddSide(name, true, op,
          [](const LibString& s) { return std::string(View(s)); });
}

// ---------------------------------------------------------------------------
// The printf-style writer: Format against snprintf and {fmt}

// One case of the writer: the printf format and the {fmt} format of the
// same text (a macro, so that {fmt} checks its format at compile time as a
// user's code would).
#define FORMAT_CASE(name, printfFormat, fmtFormat, ...)                       \
  do {                                                                        \
    BeginCase(name);                                                          \
    auto target = std::make_shared<LibString>();                              \
    Ours("Format", [=] {                                                      \
      target->Format(printfFormat, __VA_ARGS__);                              \
      return View(*target);                                                   \
    });                                                                       \
    auto buffer = std::make_shared<std::array<char, 512>>();                  \
    Peer("snprintf", [=] {                                                    \
      const int n = std::snprintf(buffer->data(), buffer->size(),             \
                                  printfFormat, __VA_ARGS__);                 \
      return std::string_view(buffer->data(), static_cast<size_t>(n));        \
    });                                                                       \
    /* A new string each time, as Format makes a string's content. */         \
    Peer("fmt::format", [=] { return fmt::format(fmtFormat, __VA_ARGS__); }); \
    Peer("fmt::format_to", [=] {                                              \
      const auto end = fmt::format_to_n(buffer->data(), buffer->size(),       \
                                        fmtFormat, __VA_ARGS__);              \
      return std::string_view(buffer->data(), end.size);                      \
    });                                                                       \
  } while (false)

void FormatCases() {
  FORMAT_CASE("Format/int", "%d", "{}", -1234567);
  FORMAT_CASE("Format/hex", "%08X", "{:08X}", 0xBEEFu);
  FORMAT_CASE("Format/real", "%.3f", "{:.3f}", 3.14159265);
  FORMAT_CASE("Format/text", "VERSION_%s", "VERSION_{}", "1_2_3");
  FORMAT_CASE("Format/line", "%s=%d (%5.2f%%) %x", "{}={} ({:5.2f}%) {:x}",
              "name", 42, 12.3456, 255u);
}

// ---------------------------------------------------------------------------
// The scanner against sscanf, std::from_chars and strtol/strtod

int Scan(const char* text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = ScanText(text, format, args);
  va_end(args);
  return result;
}

template <typename T>
std::string Number(T value) {
  return fmt::format("{}", value);
}

void ScanCases() {
  static const char kInt[] = "-1234567";
  BeginCase("Scan/int");
  AddSide(
      "ScanText", true,
      [] {
        int v = 0;
        Scan(Hide(kInt), "%d", &v);
        return v;
      },
      Number<int>);
  AddSide(
      "sscanf", false,
      [] {
        int v = 0;
        std::sscanf(Hide(kInt), "%d", &v);
        return v;
      },
      Number<int>);
  AddSide(
      "from_chars", false,
      [] {
        int v = 0;
        std::from_chars(Hide(kInt), kInt + std::strlen(Hide(kInt)), v);
        return v;
      },
      Number<int>);
  AddSide(
      "strtol", false,
      [] { return static_cast<int>(std::strtol(Hide(kInt), nullptr, 10)); },
      Number<int>);

  static const char kHex[] = "7fA3c9";
  BeginCase("Scan/hex");
  AddSide(
      "ScanText", true,
      [] {
        int v = 0;
        Scan(Hide(kHex), "%x", &v);
        return v;
      },
      Number<int>);
  AddSide(
      "sscanf", false,
      [] {
        int v = 0;
        std::sscanf(Hide(kHex), "%x", &v);
        return v;
      },
      Number<int>);
  AddSide(
      "from_chars", false,
      [] {
        int v = 0;
        std::from_chars(Hide(kHex), kHex + std::strlen(Hide(kHex)), v, 16);
        return v;
      },
      Number<int>);
  AddSide(
      "strtol", false,
      [] { return static_cast<int>(std::strtol(Hide(kHex), nullptr, 16)); },
      Number<int>);

  static const char kReal[] = "-12345.6789e-3";
  BeginCase("Scan/real");
  AddSide(
      "ScanText", true,
      [] {
        double v = 0;
        Scan(Hide(kReal), "%lf", &v);
        return v;
      },
      Number<double>);
  AddSide(
      "sscanf", false,
      [] {
        double v = 0;
        std::sscanf(Hide(kReal), "%lf", &v);
        return v;
      },
      Number<double>);
  AddSide(
      "from_chars", false,
      [] {
        double v = 0;
        std::from_chars(Hide(kReal), kReal + std::strlen(Hide(kReal)), v);
        return v;
      },
      Number<double>);
  AddSide(
      "strtod", false, [] { return std::strtod(Hide(kReal), nullptr); },
      Number<double>);

  static const std::string kLetters = std::string(40, 'q') + "abcxyz123";
  BeginCase("Scan/set");
  auto field = std::make_shared<std::array<char, 64>>();
  Ours("ScanText", [=] {
    Scan(kLetters.c_str(), "%[a-z]", field->data());
    return std::string_view(field->data());
  });
  Peer("sscanf", [=] {
    std::sscanf(kLetters.c_str(), "%63[a-z]", field->data());
    return std::string_view(field->data());
  });
  Peer("hand loop", [=] {
    const char* p = kLetters.c_str();
    char* out = field->data();
    while (*p >= 'a' && *p <= 'z') *out++ = *p++;
    *out = '\0';
    return std::string_view(field->data());
  });
}

// ---------------------------------------------------------------------------
// LibString against std::string and the C library

std::string Letters(size_t length, unsigned seed) {
  std::string text(length, ' ');
  for (char& ch : text) {
    seed = seed * 1103515245 + 12345;
    ch = static_cast<char>('a' + (seed >> 16) % 26);
  }
  return text;
}

void StringCases() {
  // Equal but for case, 64 characters: the whole of both is compared.
  static const std::string kLower = Letters(64, 7);
  static std::string upper = [] {
    std::string text = kLower;
    for (char& ch : text) ch = static_cast<char>(std::toupper(ch));
    return text;
  }();
  static const LibString lower(kLower.c_str());
  BeginCase("String/compare nocase");
  AddSide(
      "Compare", true, [] { return lower.Compare(upper.c_str(), false); },
      Number<int>);
  AddSide(
      "strcasecmp", false,
      [] { return strcasecmp(kLower.c_str(), upper.c_str()); }, Number<int>);

  static const std::string kLarge = Letters(64 * 1024, 11) + "NEEDLE";
  static const LibString large(kLarge.c_str());
  BeginCase("String/find text");
  AddSide(
      "FindText", true, [] { return large.FindText("NEEDLE"); }, Number<int>);
  AddSide(
      "std::string::find", false,
      [] { return static_cast<int>(kLarge.find("NEEDLE")); }, Number<int>);
  AddSide(
      "memmem", false,
      [] {
        const void* at = memmem(kLarge.data(), kLarge.size(), "NEEDLE", 6);
        return static_cast<int>(static_cast<const char*>(at) - kLarge.data());
      },
      Number<int>);

  // Every 64th character starts "ab": 64 replacements in 4 KB.
  static const std::string kText = [] {
    std::string text = Letters(4096, 13);
    for (char& ch : text)
      if (ch == 'a') ch = 'c';
    for (size_t at = 0; at + 1 < text.size(); at += 64)
      text.replace(at, 2, "ab");
    return text;
  }();
  BeginCase("String/replace");
  auto replaced = std::make_shared<LibString>();
  Ours("Replace", [=] {
    *replaced = kText.c_str();
    replaced->Replace("ab", "xyz");
    return View(*replaced);
  });
  auto out = std::make_shared<std::string>();
  Peer("std::string", [=] {
    out->clear();
    size_t from = 0;
    for (size_t at; (at = kText.find("ab", from)) != std::string::npos;
         from = at + 2) {
      out->append(kText, from, at - from).append("xyz");
    }
    out->append(kText, from);
    return std::string_view(*out);
  });

  BeginCase("String/upper case");
  auto cased = std::make_shared<LibString>();
  Ours("SetCharCase", [=] {
    *cased = kText.c_str();
    const int length = cased->GetLength();
    for (int i = 0; i < length; ++i) cased->SetCharCase(true, i);
    return View(*cased);
  });
  auto casedPeer = std::make_shared<std::string>();
  Peer("std::toupper", [=] {
    *casedPeer = kText;
    for (char& ch : *casedPeer)
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return std::string_view(*casedPeer);
  });

  static const std::string kShort = Letters(100, 17);
  static const LibString shortText(kShort.c_str());
  BeginCase("String/copy insert");
  auto copy = std::make_shared<LibString>();
  Ours("LibString", [=] {
    *copy = shortText;
    copy->Insert(0, 50, "inserted");
    return View(*copy);
  });
  auto copyPeer = std::make_shared<std::string>();
  Peer("std::string", [=] {
    *copyPeer = kShort;
    copyPeer->insert(50, "inserted");
    return std::string_view(*copyPeer);
  });

  BeginCase("String/append 1000");
  Ours("LibString", [] {
    LibString s;
    for (int i = 0; i < 1000; ++i) s += static_cast<char>('a' + i % 26);
    return std::string(View(s));
  });
  Peer("std::string", [] {
    std::string s;
    for (int i = 0; i < 1000; ++i) s += static_cast<char>('a' + i % 26);
    return s;
  });
}

// ---------------------------------------------------------------------------
// Converters against ICU or a short table-driven loop

constexpr char kHexDigits[] = "0123456789ABCDEF";
// The numbers of the converter cases, read through Hide so that no side is
// worked out at compile time.
uint32_t kGroupedValue = 2345678901u;
uint32_t kSizeValue = 1536000u;
uint32_t kWordsValue = 1234567u;
int32_t kRomanValue = 3888;

void ConverterCases() {
  static const std::string kBytes =
      Letters(64, 19) + std::string("\x01\x02\xFF\x80", 4);
  BeginCase("Convert/hex");
  auto hex = std::make_shared<LibString>();
  Ours("FormatHex", [=] {
    hex->FormatHex(kBytes.data(), static_cast<int>(kBytes.size()), 0, nullptr);
    return View(*hex);
  });
  auto hexPeer = std::make_shared<std::string>();
  Peer("table loop", [=] {
    hexPeer->resize(2 * kBytes.size());
    char* out = hexPeer->data();
    for (const char ch : kBytes) {
      const auto b = static_cast<unsigned char>(ch);
      *out++ = kHexDigits[b >> 4];
      *out++ = kHexDigits[b & 15];
    }
    return std::string_view(*hexPeer);
  });

  // Code page 1251 text, half Cyrillic.
  static const std::string kCyrillic = [] {
    std::string text;
    for (int i = 0; i < 32; ++i) {
      text += static_cast<char>('a' + i % 26);
      text += static_cast<char>(0xE0 + i);
    }
    return text;
  }();
  BeginCase("Convert/percent");
  auto percent = std::make_shared<LibString>();
  Ours("PercentEncode", [=] {
    percent->PercentEncode(kCyrillic.c_str());
    return View(*percent);
  });
  auto percentPeer = std::make_shared<std::string>();
  Peer("table loop", [=] {
    percentPeer->clear();
    for (const char ch : kCyrillic) {
      const auto b = static_cast<unsigned char>(ch);
      if (b < 0x80) {
        *percentPeer += ch;
        continue;
      }
      // U+0430 + (b - 0xE0) in UTF-8: D0 B0.. or D1 80..
      const unsigned cp = 0x430 + (b - 0xE0);
      const unsigned char units[2] = {
          static_cast<unsigned char>(0xC0 | cp >> 6),
          static_cast<unsigned char>(0x80 | (cp & 0x3F))};
      for (const unsigned char u : units) {
        const char escape[3] = {'%', kHexDigits[u >> 4], kHexDigits[u & 15]};
        percentPeer->append(escape, 3);
      }
    }
    return std::string_view(*percentPeer);
  });

  static GuidRecord kGuid = {
      0x12345678, 0x9ABC, 0xDEF0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  BeginCase("Convert/guid");
  OursString("FormatGuid", [] { return FormatGuid(*Hide(&kGuid)); });
  Peer("table loop", [] {
    std::string text(38, '\0');
    char* out = text.data();
    auto put = [&out](uint32_t value, int digits) {
      for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *out++ = kHexDigits[(value >> shift) & 15];
    };
    *out++ = '{';
    const GuidRecord& guid = *Hide(&kGuid);
    put(guid.Data1, 8);
    *out++ = '-';
    put(guid.Data2, 4);
    *out++ = '-';
    put(guid.Data3, 4);
    *out++ = '-';
    for (int i = 0; i < 8; ++i) {
      if (i == 2) *out++ = '-';
      put(guid.Data4[i], 2);
    }
    *out = '}';
    return text;
  });

  BeginCase("Convert/grouped");
  auto grouped = std::make_shared<LibString>();
  OursString("FormatGrouped", [=] {
    return grouped->FormatGrouped(*Hide(&kGroupedValue), 0, ",", 1);
  });
  Peer("digit loop", [] {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    uint64_t v = *Hide(&kGroupedValue);
    int n = 0;
    do {
      if (n > 0 && n % 3 == 0) *--p = ',';
      *--p = static_cast<char>('0' + v % 10);
      v /= 10;
      ++n;
    } while (v != 0);
    return std::string(p, end);
  });

  BeginCase("Convert/size");
  auto size = std::make_shared<LibString>();
  OursString("FormatSize", [=] {
    return size->FormatSize(*Hide(&kSizeValue), 0, 0);
  });
  Peer("table loop", [] {
    static constexpr struct {
      int64_t divisor;
      const char* unit;
    } kUnits[] = {{int64_t{1} << 40, " Tb"},
                  {int64_t{1} << 30, " Gb"},
                  {int64_t{1} << 20, " Mb"},
                  {int64_t{1} << 10, " Kb"}};
    const int64_t value = *Hide(&kSizeValue);
    const auto* unit = kUnits;
    while (value < unit->divisor) ++unit;
    char text[32];
    char* end = std::to_chars(text, text + 32,
                              static_cast<double>(value) / unit->divisor,
                              std::chars_format::fixed, 2)
                    .ptr;
    std::string result(text, end);
    result += unit->unit;
    return result;
  });

  // ICU's spell-out rules and ours agree on these Russian numbers.
  BeginCase("Convert/words");
  static UErrorCode status = U_ZERO_ERROR;
  static icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT,
                                             icu::Locale("ru"), status);
  auto words = std::make_shared<LibString>();
  OursString("FormatWords", [=] {
    return words->FormatWords(*Hide(&kWordsValue), 0, 0, 1);
  });
  Peer("ICU spellout", [] {
    icu::UnicodeString text;
    spellout.format(static_cast<int32_t>(*Hide(&kWordsValue)), text);
    return Utf16To1251(std::u16string_view(text.getBuffer(),
                                           static_cast<size_t>(text.length())));
  });

  BeginCase("Convert/roman");
  static icu::RuleBasedNumberFormat roman(icu::URBNF_NUMBERING_SYSTEM,
                                          icu::Locale::getRoot(), status);
  auto numeral = std::make_shared<LibString>();
  OursString("FormatRoman", [=] {
    return numeral->FormatRoman(*Hide(&kRomanValue));
  });
  Peer("ICU roman", [] {
    icu::UnicodeString text;
    UErrorCode formatStatus = U_ZERO_ERROR;
    roman.format(*Hide(&kRomanValue), text, formatStatus);
    std::string out;
    text.toUTF8String(out);
    return out;
  });
  UErrorCode setStatus = U_ZERO_ERROR;
  roman.setDefaultRuleSet("%roman-upper", setStatus);
  if (U_FAILURE(status) || U_FAILURE(setStatus)) {
    std::fprintf(stderr, "ICU's number formats are not available\n");
    std::exit(1);
  }
}

// ---------------------------------------------------------------------------
// Checking and reporting

bool SidesAgree() {
  bool agree = true;
  for (const Case& c : Cases()) {
    const std::string expected = c.sides.front().output();
    for (const Side& side : c.sides) {
      const std::string got = side.output();
      if (got != expected) {
        std::fprintf(stderr, "%s: %s gives \"%s\", %s gives \"%s\"\n",
                     c.name.c_str(), c.sides.front().name.c_str(),
                     expected.c_str(), side.name.c_str(), got.c_str());
        agree = false;
      }
    }
  }
  return agree;
}

// Keeps each benchmark's CPU time per iteration, by name: the median and
// the fastest of the repetitions when the runs are repeated, else the one
// run as both. On a shared machine a neighbour only ever adds time, so the
// fastest repetition is the steadier estimate of what a side costs.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      const double time = run.GetAdjustedCPUTime();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians[name] = time;
        if (run.aggregate_name == "min") fastest[name] = time;
        repeated.insert(name);
      } else if (!repeated.count(name)) {
        medians[name] = fastest[name] = time;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
  std::map<std::string, double> fastest;
  std::set<std::string> repeated;
};

// The case's best peer by `times`, null when no peer was run.
const Side* BestPeer(const Case& c, const std::map<std::string, double>& times) {
  const Side* best = nullptr;
  double bestTime = 0;
  for (const Side& side : c.sides) {
    const auto found = times.find(c.name + "/" + side.name);
    if (side.ours || found == times.end()) continue;
    if (best == nullptr || found->second < bestTime) {
      best = &side;
      bestTime = found->second;
    }
  }
  return best;
}

// Each of our sides against the best peer: medians, their ratio, and the
// ratio of the fastest repetitions (each side against the peer that was
// fastest by that measure).
void PrintRatios(const RecordingReporter& times) {
  std::printf("\n%-24s %-16s %10s  %-18s %10s  %6s  %7s\n", "case", "ours",
              "ns", "best peer", "ns", "ratio", "fastest");
  for (const Case& c : Cases()) {
    const Side* best = BestPeer(c, times.medians);
    const Side* fastestPeer = BestPeer(c, times.fastest);
    if (best == nullptr || fastestPeer == nullptr) continue;
    const double peer = times.medians.at(c.name + "/" + best->name);
    const double peerFastest =
        times.fastest.at(c.name + "/" + fastestPeer->name);
    for (const Side& side : c.sides) {
      const std::string name = c.name + "/" + side.name;
      if (!side.ours || !times.medians.count(name)) continue;
      const double ours = times.medians.at(name);
      std::printf("%-24s %-16s %10.1f  %-18s %10.1f  %6.2f  %7.2f\n",
                  c.name.c_str(), side.name.c_str(), ours, best->name.c_str(),
                  peer, ours / peer, times.fastest.at(name) / peerFastest);
    }
  }
}

// Runs one side ("case/side") `count` times and nothing else, for counting
// its instructions under callgrind where wall time is too noisy: the count
// per call is (count at N calls - count at 0 calls) / N.
int RunCalls(const char* fullName, long count) {
  for (const Case& c : Cases()) {
    for (const Side& side : c.sides) {
      if (c.name + "/" + side.name != fullName) continue;
      for (long i = 0; i < count; ++i) side.call();
      return 0;
    }
  }
  std::fprintf(stderr, "no side named %s\n", fullName);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  FormatCases();
  ScanCases();
  StringCases();
  ConverterCases();
  if (!SidesAgree()) return 1;
  if (argc == 4 && std::strcmp(argv[1], "--calls") == 0) {
    return RunCalls(argv[2], std::atol(argv[3]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
