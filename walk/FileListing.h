// One scan of the include directory as plain data: every accepted library
// file with the cells a row shows, in the walk's deterministic depth-first
// order, and what could not be read on the way.
//
// This is what the catalogue, the command line and the window build their
// rows from.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Which files a scan lists, by their first two folder names below the
// include folder: the category folder and, below it, the entry folder.
// Names are compared byte for byte, so "Crt" is not "crt".
struct ListingSelection {
  enum class Files {
    kAll,       // every library file of the tree
    kRoot,      // the files directly in the include folder and those below
                // a first-level folder whose name begins with "_"
    kCategory,  // the files below the first-level folder `category`
  };
  Files files = Files::kAll;
  std::string category;      // kCategory: the category folder's name
  bool entryChosen = false;  // kCategory: only the entry folder `entry`
  std::string entry;         // (its files and everything below it)
  // The Entry of a row is its folder's path below the category folder
  // when true (kCategory only), below the include folder otherwise.
  bool entryBelowCategory = false;

  static ListingSelection Everything() { return {}; }
  static ListingSelection RootFiles() {
    ListingSelection selection;
    selection.files = Files::kRoot;
    return selection;
  }
  // The files of one category folder, each with its Entry below it.
  static ListingSelection Category(std::string category) {
    return {Files::kCategory, std::move(category), false, {}, true};
  }
  // The files of one entry folder of a category folder; their Entry below
  // the category folder or, when !entryBelowCategory, below the include
  // folder (the category's name in front).
  static ListingSelection Entry(std::string category, std::string entry,
                                bool entryBelowCategory = true) {
    return {Files::kCategory, std::move(category), true, std::move(entry),
            entryBelowCategory};
  }
};

// One accepted file.
struct ListedFile {
  std::string entryPath;       // the row's Entry, library form ("Sub\Deeper")
  std::string name;            // the file's name in its folder
  std::string version;         // the declared version; empty when none
  uint64_t lastWriteTime = 0;  // 100-nanosecond units since 1601-01-01 UTC
  uint64_t size = 0;           // bytes
  // False when the file could not be looked at (gone since its folder was
  // read, or in a folder that can be listed but not searched): its size
  // and write time are then unknown (size 0, lastWriteTime
  // FILE_TIME_INVALID) and its cells are shown empty.
  bool statKnown = true;
};

// What went wrong with a problem's path.
enum class ProblemKind {
  kUnreadable,          // `error` says why
  kNameHoldsBackslash,  // a folder whose name holds "\", not listed
};

// A folder or file that could not be read: its path (native form, for
// messages) and the errno of the failure.
struct ReadProblem {
  std::string path;
  int error = 0;
  ProblemKind kind = ProblemKind::kUnreadable;
};

// The words of a problem's message, "cannot VERB PATH: REASON": "read" and
// the system's text for the errno, or "list" and "its name contains '\'".
const char* ProblemVerb(const ReadProblem& problem);
std::string ProblemReason(const ReadProblem& problem);

// Shared with a scan running on another thread: the caller may ask it to
// stop, and may read how many files it has accepted so far.
struct ListingControl {
  std::atomic<bool> cancel{false};
  std::atomic<uint64_t> filesFound{0};
};

// How the reading threads read files.
enum class FileReading {
  // Each thread measures both ways on its first batches and keeps the one
  // that costs less time per file on this machine, now.
  kMeasured,
  kPlain,    // file by file with plain system calls
  kBatched,  // a batch at a time through io_uring, where the build and the
             // kernel allow it (file by file otherwise)
};

// How a scan reads the files; the defaults choose by the machine.
struct ListingTuning {
  // Threads that read files, the caller's included; 0: the processors the
  // process may use, at most two. A thread the system refuses to start
  // leaves its share to the others (to the walking thread at the least).
  int readers = 0;
  FileReading reading = FileReading::kMeasured;
  // Files the walking thread reads alone, file by file, before the other
  // threads start and before the measured way tries io_uring: a listing
  // that small is over before either would pay for itself.
  size_t filesReadAlone = 64;
};

struct FileListing {
  std::vector<ListedFile> files;      // in walk order, when gathered
  std::vector<ReadProblem> problems;  // each unreadable item once
  bool cancelled = false;             // stopped early through ListingControl
};

// Takes rows of a scan in walk order, a run at a time, on the scanning
// thread. It may move the texts out of the rows it is given; they are
// freed once it returns.
using ListedFilesTaker = std::function<void(std::span<ListedFile> rows)>;

// Scans `includeDir` (operating-system path, used as the bytes it is: a "\"
// in it is part of a name) for `selection`. The rows come in the walk's
// depth-first order, each folder's items sorted by name, whatever threads
// read the files. A folder that cannot be listed (the include directory
// included) and a file whose text cannot be read add a problem, in walk
// order; such a file still gets its row, with an empty version (and empty
// size and time when it cannot even be looked at). A file whose name holds
// "\" is listed under that name; a folder whose name holds one cannot be
// part of a library path, so it is reported (kNameHoldsBackslash), not
// entered. The walk holds a bounded number of descriptors whatever the
// depth or width of the tree: a few folders of its path, the folders of
// the runs of files waiting for a reader (two runs per reader), on a slow
// file system up to 16 folders listed ahead, and one file per reader (at
// most 64 readers); when the system runs out of them anyway it frees its
// own and tries again, reading on the walking thread alone from then on.
// `control` may be null; when it asks to stop, the rows found so
// far are handed over (some not yet read: no version, statKnown false) and
// `cancelled` is set. `tuning` changes only how fast the rows come,
// never which rows or in what order.
//
// The rows are not gathered: each run of rows goes to `take` as soon as it
// has been read and every row before it has been taken, so only the few
// runs being read exist as ListedFile at any time. On a cancel, the rows
// found so far still all go to `take`. The result holds the problems and
// the cancel; its `files` stay empty.
FileListing ListLibraryFilesTo(const std::string& includeDir,
                               const ListingSelection& selection,
                               const ListedFilesTaker& take,
                               ListingControl* control = nullptr,
                               const ListingTuning& tuning = {});
