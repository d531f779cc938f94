// Writes a deterministic library tree for the scan benchmarks.
//
// Usage: gen_tree_tool OUT_DIR [FILE_COUNT=20000] [SEED=1]
//
// The tree looks like a real include directory: master headers StdTarn.h and
// MfcTarn.h at the root, categories crt, api and mfc with entry folders
// (some nested), lib with a few large binary libraries, a _private folder,
// headers and sources of a few kilobytes of C++-like text, project files and
// a few files the catalogue ignores. About 70% of the text files define
// their version. The same count and seed always give the same bytes.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  // splitmix64: small, fast and the same on every platform.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number in [low, high].
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % uint64_t(high - low + 1));
  }
  bool Percent(int percent) { return Between(1, 100) <= percent; }

 private:
  uint64_t state_;
};

const char* const kWords[] = {
    "Str",  "File", "Mem",   "Time", "Date", "Path",  "Wnd",  "Dlg",
    "List", "Map",  "Array", "Hash", "Text", "Reg",   "Net",  "Sock",
    "Pipe", "Proc", "Sync",  "Heap", "Buf",  "Conv",  "Fmt",  "Scan",
    "Num",  "Ctl",  "Edit",  "View", "Doc",  "Frame", "Font", "Icon"};
constexpr int kWordCount = sizeof(kWords) / sizeof(kWords[0]);

const char* const kCodeLines[] = {
    "    int nLength = GetLength();\n",
    "    if (pszText == NULL) return FALSE;\n",
    "    for (int i = 0; i < nCount; i++) m_pData[i] = 0;\n",
    "// Returns the number of characters, or -1 when none is found.\n",
    "    LPCTSTR pszEnd = _tcschr(pszStart, _T('\\\\'));\n",
    "    DWORD dwResult = ::GetLastError();\n",
    "class CTarnObject;\n",
    "#include <windows.h>\n",
    "    return m_nSize > 0 ? m_pData[m_nSize - 1] : 0;\n",
    "    ASSERT(AfxIsValidAddress(pBuffer, nBufferLength));\n",
    "\n",
    "/* The buffer grows by doubling; see Alloc for the details. */\n",
    "    case WM_COMMAND: OnCommand(wParam, lParam); break;\n",
    "    printf(\"%s: %d\\n\", pszName, nValue);\n",
};
constexpr int kCodeLineCount = sizeof(kCodeLines) / sizeof(kCodeLines[0]);

struct Kind {
  const char* ext;
  int weight;
};
const Kind kKinds[] = {{".h", 45},  {".cpp", 33}, {".c", 8},
                       {".rc", 3},  {".dsp", 3},  {".dsw", 1},
                       {".clw", 2}, {".txt", 3},  {".bak", 2}};

const char* PickExtension(Random& random) {
  int roll = random.Between(1, 100);
  for (const Kind& kind : kKinds) {
    if ((roll -= kind.weight) <= 0) return kind.ext;
  }
  return ".h";
}

std::string Upper(const std::string& text) {
  std::string result = text;
  for (char& ch : result) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return result;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

// A text file of 1 to 6 KB; most declare their version near the top.
std::string TextFile(Random& random, const std::string& title) {
  std::string text = "// " + title + ": part of the Tarn Library.\n\n";
  if (random.Percent(70)) {
    text += "#define VERSION_" + Upper(title) + "  \"" +
            std::to_string(random.Between(1, 9)) + "." +
            std::to_string(random.Between(0, 99)) + "\"\n\n";
  }
  size_t size = static_cast<size_t>(random.Between(1024, 6144));
  while (text.size() < size) {
    text += kCodeLines[random.Between(0, kCodeLineCount - 1)];
  }
  return text;
}

// An archive-like binary: a short header and random bytes with many NULs.
std::string BinaryLibrary(Random& random, size_t size) {
  std::string bytes =
      "!<arch>\n/               0           0     0     0"
      "       4         `\n";
  bytes.push_back('\0');
  while (bytes.size() < size) {
    uint64_t word = random.Next();
    for (int i = 0; i < 8; ++i) bytes.push_back(char((word >> (8 * i)) & 0x7F));
  }
  return bytes;
}
}  // namespace

namespace {
class TreeWriter {
 public:
  TreeWriter(std::string root, uint64_t seed)
      : root_(std::move(root)), random_(seed) {}

  void MakeFolder(const std::string& relative) {
    mkdir((root_ + "/" + relative).c_str(), 0755);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    if (WriteFile(root_ + "/" + relative, bytes)) {
      ++files_;
    } else {
      ++failures_;
    }
  }
  // A header, source, project or ignored file; returns its name.
  std::string AddTextFile(const std::string& folder) {
    std::string title =
        std::string(kWords[random_.Between(0, kWordCount - 1)]) +
        kWords[random_.Between(0, kWordCount - 1)] + std::to_string(serial_++);
    std::string name = title + PickExtension(random_);
    Write(folder.empty() ? name : folder + "/" + name,
          TextFile(random_, title));
    return name;
  }

  Random& random() { return random_; }
  int files() const { return files_; }
  int failures() const { return failures_; }

 private:
  std::string root_;
  Random random_;
  int serial_ = 0;
  int files_ = 0;
  int failures_ = 0;
};

// One category with its entry folders; the include lines that name its
// headers are added to `master`.
void WriteCategory(TreeWriter& tree, const std::string& category, int count,
                   std::string& master) {
  tree.MakeFolder(category);
  int entries = count / 100 > 0 ? count / 100 : 1;
  std::vector<std::string> folders;
  for (int e = 0; e < entries; ++e) {
    std::string entry = category + "/" + kWords[e % kWordCount] +
                        std::to_string(e / kWordCount);
    tree.MakeFolder(entry);
    folders.push_back(entry);
    if (tree.random().Percent(40)) {
      tree.MakeFolder(entry + "/Impl");
      folders.push_back(entry + "/Impl");
      if (tree.random().Percent(50)) {
        tree.MakeFolder(entry + "/Impl/Detail");
        folders.push_back(entry + "/Impl/Detail");
      }
    }
  }
  for (int i = 0; i < count; ++i) {
    const std::string& folder = folders[i % folders.size()];
    std::string name = tree.AddTextFile(folder);
    if (i % 25 == 0 && name.ends_with(".h")) {
      std::string line = "#include \"" + folder + "/" + name + "\"\n";
      for (char& ch : line) ch = ch == '/' ? '\\' : ch;
      master += line;
    }
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR [FILE_COUNT] [SEED]\n", argv[0]);
    return 2;
  }
  int count = argc > 2 ? std::atoi(argv[2]) : 20000;
  uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (count < 100) count = 100;
  TreeWriter tree(argv[1], seed);
  tree.MakeFolder("");

  // Root files and the two master headers.
  for (int i = 0; i < 8; ++i) tree.AddTextFile("");
  // lib: a few large binary libraries beside small headers.
  tree.MakeFolder("lib");
  for (int i = 0; i < 6; ++i) {
    size_t size = size_t(tree.random().Between(2, 12)) << 20;
    tree.Write("lib/TarnLib" + std::to_string(i) + ".lib",
               BinaryLibrary(tree.random(), size));
  }
  for (int i = 0; i < 20; ++i) tree.AddTextFile("lib");
  // _private: root files below a first-level folder.
  tree.MakeFolder("_private");
  int privateCount = count / 50;
  for (int i = 0; i < privateCount; ++i) tree.AddTextFile("_private");

  int remaining = count - tree.files() - 2;
  std::string stdTarn = "// StdTarn.h: the library's master header.\n";
  std::string mfcTarn = "// MfcTarn.h: the MFC part of the library.\n";
  WriteCategory(tree, "crt", remaining / 3, stdTarn);
  WriteCategory(tree, "api", remaining / 3, stdTarn);
  WriteCategory(tree, "mfc", remaining - 2 * (remaining / 3), mfcTarn);
  tree.Write("StdTarn.h", stdTarn);
  tree.Write("MfcTarn.h", mfcTarn);

  std::printf("%d files written to %s\n", tree.files(), argv[1]);
  return tree.failures() == 0 ? 0 : 1;
}
