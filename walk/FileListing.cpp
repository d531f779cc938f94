// ListLibraryFiles: the depth-first walk through folder descriptors, with
// the reading of versions handed to VersionReadQueue.
//
// Every folder and file is opened relative to its parent's descriptor, so
// no path is rebuilt per file and no path length limit applies. A subtree
// that the selection cannot accept anything from is not opened at all.
#include "walk/FileListing.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <memory>

#include "string/LibString.h"
#include "walk/FolderEntries.h"
#include "walk/ScanState.h"
#include "walk/VersionReadQueue.h"
#include "walk/WalkFilter.h"

namespace {

// Below this depth a folder gives up its parent's descriptor while it is
// walked and reopens it through ".." afterwards, so a deep tree does not
// hold a descriptor per level.
constexpr int kOpenDepth = 64;

constexpr int kFolderFlags =
    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// Readers by default: the processors this process may run on, at most two
// (beyond two the kernel's per-file work no longer spreads).
int DefaultReaders() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return CPU_COUNT(&set) >= 2 ? 2 : 1;
}

ScanState SelectedState(const ListingSelection& selection) {
  ScanState state;
  state.ApplySelection(selection.category, selection.categoryText.c_str(),
                       selection.entry, selection.entryText.c_str());
  return state;
}

class Walker {
 public:
  Walker(const ListingSelection& selection, ListingControl* control,
         int readers, bool batched)
      : m_control(control),
        m_state(SelectedState(selection)),
        m_filter(m_state),
        m_categoryLength(
            static_cast<size_t>(m_state.m_strCategory.GetLength())),
        m_queue(readers, batched, control) {}

  void Run(const std::string& includeDir);
  FileListing TakeListing();

 private:
  using Folder = std::shared_ptr<OpenFolder>;
  void Walk(Folder& folder, int depth, bool filesAccepted,
            const std::string& entryPath);
  void VisitChild(Folder& parent, int depth, const char* name);
  bool ChildMayHoldRows(int childDepth, const char* name, bool& filesAccepted);
  Folder Reopen(const Folder& child, const std::string& path, dev_t device,
                ino_t inode);
  void AddProblem(const std::string& path, int error);
  bool Cancelled() const {
    return m_control && m_control->cancel.load(std::memory_order_relaxed);
  }

  ListingControl* m_control;
  ScanState m_state;
  WalkFilter m_filter;
  size_t m_categoryLength;
  LibString m_categoryComponent;    // of the first-level folder being walked
  std::string m_relative;           // library path of the folder below the root
  std::vector<char> m_records;      // raw directory records, reused
  std::deque<ReadBatch> m_batches;  // rows and problems in walk order
  VersionReadQueue m_queue;
};

void Walker::Run(const std::string& includeDir) {
  int fd =
      open(includeDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    AddProblem(includeDir, errno);
    return;
  }
  std::string root = includeDir;
  while (!root.empty() && root.back() == '/') root.pop_back();
  Folder folder = std::make_shared<OpenFolder>(fd, root);
  LibString none;
  bool filesAccepted = m_filter.AcceptsComponents(m_state, {none, none});
  Walk(folder, 0, filesAccepted, std::string());
  m_queue.Finish();
}

void Walker::Walk(Folder& folder, int depth, bool filesAccepted,
                  const std::string& entryPath) {
  FolderEntries entries;
  int error = 0;
  if (!entries.Read(folder->fd, m_records, error)) {
    AddProblem(folder->nativePath, error);
  }
  ReadBatch* batch = nullptr;
  auto submit = [&] {
    if (batch) m_queue.Submit(batch);
    batch = nullptr;
  };
  for (size_t i = 0; i < entries.Count() && !Cancelled(); ++i) {
    if (entries.IsFolder(i)) {
      submit();
      VisitChild(folder, depth, entries.Name(i).data());
      if (!folder) return;  // lost while a deep child was walked
      continue;
    }
    if (!filesAccepted) continue;
    if (batch && batch->rows.size() >= BATCH_FILES_MOST) submit();
    if (!batch) {
      batch = &m_batches.emplace_back();
      batch->folder = folder;
      batch->rows.reserve(BATCH_FILES_MOST);
    }
    ListedFile& row = batch->rows.emplace_back();
    row.entryPath = entryPath;
    row.name = entries.Name(i);
    if (m_control)
      m_control->filesFound.fetch_add(1, std::memory_order_relaxed);
  }
  submit();
}

// Whether anything below the folder `name` at `childDepth` can be listed,
// and whether its own files are. The category and entry components are the
// first two folder names, so from the second level on a folder's verdict is
// that of everything below it.
bool Walker::ChildMayHoldRows(int childDepth, const char* name,
                              bool& filesAccepted) {
  LibString none;
  if (childDepth == 1) {
    m_categoryComponent = name;
    if (!m_filter.CategoryCanPass(m_state, m_categoryComponent)) return false;
    filesAccepted =
        m_filter.AcceptsComponents(m_state, {m_categoryComponent, none});
    return true;
  }
  if (childDepth == 2) {
    filesAccepted = m_filter.AcceptsComponents(
        m_state, {m_categoryComponent, LibString(name)});
    return filesAccepted;
  }
  filesAccepted = true;  // the parent was entered, so it was accepted
  return true;
}

void Walker::VisitChild(Folder& parent, int depth, const char* name) {
  const int childDepth = depth + 1;
  bool filesAccepted = false;
  if (!ChildMayHoldRows(childDepth, name, filesAccepted)) return;
  std::string path = parent->nativePath + "/" + name;
  int fd = openat(parent->fd, name, kFolderFlags);
  if (fd < 0) {
    AddProblem(path, errno);
    return;
  }
  Folder child = std::make_shared<OpenFolder>(fd, std::move(path));

  const size_t relativeLength = m_relative.size();
  if (!m_relative.empty()) m_relative += '\\';
  m_relative += name;
  size_t cut = std::min(m_categoryLength, m_relative.size());
  while (cut < m_relative.size() && m_relative[cut] == '\\') ++cut;
  const std::string entryPath = m_relative.substr(cut);

  struct stat parentInfo;
  const bool release =
      childDepth > kOpenDepth && fstat(parent->fd, &parentInfo) == 0;
  std::string parentPath;
  if (release) {
    parentPath = parent->nativePath;
    parent.reset();
  }
  Walk(child, childDepth, filesAccepted, entryPath);
  m_relative.resize(relativeLength);
  if (release) {
    parent = Reopen(child, parentPath, parentInfo.st_dev, parentInfo.st_ino);
  }
}

// The parent of `child` again, through "..", when it is still the folder
// that was left; null (and a problem) otherwise.
Walker::Folder Walker::Reopen(const Folder& child, const std::string& path,
                              dev_t device, ino_t inode) {
  int fd = child ? openat(child->fd, "..", kFolderFlags) : -1;
  if (fd < 0) {
    AddProblem(path, child ? errno : ENOENT);
    return nullptr;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || info.st_dev != device || info.st_ino != inode) {
    close(fd);
    AddProblem(path, ESTALE);  // moved while its subfolder was walked
    return nullptr;
  }
  return std::make_shared<OpenFolder>(fd, path);
}

void Walker::AddProblem(const std::string& path, int error) {
  m_batches.emplace_back().problems.push_back({path, error});
}

FileListing Walker::TakeListing() {
  FileListing listing;
  size_t total = 0;
  for (const ReadBatch& batch : m_batches) total += batch.rows.size();
  listing.files.reserve(total);
  for (ReadBatch& batch : m_batches) {
    for (ListedFile& row : batch.rows) listing.files.push_back(std::move(row));
    for (ReadProblem& problem : batch.problems) {
      listing.problems.push_back(std::move(problem));
    }
    std::vector<ListedFile>().swap(batch.rows);
  }
  m_batches.clear();
  listing.cancelled = Cancelled();
  return listing;
}

}  // namespace

FileListing ListLibraryFiles(const std::string& includeDir,
                             const ListingSelection& selection,
                             ListingControl* control,
                             const ListingTuning& tuning) {
  Walker walker(selection, control,
                tuning.readers > 0 ? tuning.readers : DefaultReaders(),
                tuning.batchedReads);
  walker.Run(includeDir);
  return walker.TakeListing();
}
