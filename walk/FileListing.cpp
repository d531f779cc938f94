// ListLibraryFilesTo: the depth-first walk as a loop over an explicit stack
// of folders, with the reading of versions handed to VersionReadQueue.
//
// Depth costs heap, not stack: a folder on the stack keeps its sorted items
// and where it is in them. Only the deepest few folders keep their
// descriptor; a folder above them gives it up and opens itself again
// through ".." when the walk comes back to it, or, when ".." has moved
// away with a folder below it, through the names from the nearest folder
// still open (the include folder's own path at the least), each checked to
// be the folder it was. A subtree that the selection
// cannot accept anything from is not opened at all.
#include "walk/FileListing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/FolderEnum.h"
#include "walk/FolderEntries.h"
#include "walk/FolderPrefetch.h"
#include "walk/OpenFolder.h"
#include "walk/Processors.h"
#include "walk/VersionReadQueue.h"
#include "walk/WalkFilter.h"
#include "walk/WalkSeams.h"

namespace {

// Folders that keep their descriptor at the bottom of the stack, while
// descriptors are plenty; one (the folder being listed) once they ran out.
constexpr size_t kHeldFolders = 8;

using Folder = std::shared_ptr<OpenFolder>;

// One folder on the walk's stack.
struct Frame {
  Folder folder;               // null while given up
  FolderIdentity identity;     // taken when the folder was given up
  std::string name;            // in its parent; empty for the include folder
  FolderEntries entries;       // its usable items, sorted
  size_t next = 0;             // the item to handle next
  size_t askedAhead = 0;       // the next item to ask the prefetch for
  bool filesAccepted = false;  // its own files pass the selection
  bool lost = false;           // could not be opened again
  size_t relativeLength = 0;   // of the walk's paths before this folder's
  size_t nativeLength = 0;     // name was added to them
  ReadBatch* batch = nullptr;  // the batch its files go into now
  bool entryPathMade = false;
  std::string entryPath;
};

class Walker {
 public:
  Walker(const ListingSelection& selection, const ListedFilesTaker& take,
         ListingControl* control, const ListingTuning& tuning)
      : m_take(take),
        m_control(control),
        m_selection(selection),
        m_filter(m_selection),
        m_entryCut(m_filter.EntryCut()),
        m_queue(
            tuning.readers > 0 ? tuning.readers : DefaultReaders(),
            tuning.reading, tuning.filesReadAlone, control,
            [this] { FreeDescriptors(); }, tuning.readers == 0) {}

  void Run(const std::string& includeDir);
  FileListing TakeOutcome();

 private:
  void Enter(std::string_view name);
  void Leave();
  int Reopen(size_t index, size_t& failedAt);
  void AskAhead();
  bool MayAskFor(size_t childDepth, std::string_view name);
  void LoseFolders(size_t from, int error);
  void AddRow(Frame& frame, size_t index);
  void Submit(Frame& frame);
  void TakeReadBatches();
  bool ChildMayHoldRows(size_t childDepth, std::string_view name,
                        bool& filesAccepted);
  template <typename Open>
  int OpenFreeingDescriptors(Open open);
  void GiveUpFolder(Frame& frame);
  void FreeDescriptors();
  void AddProblem(const std::string& path, int error,
                  ProblemKind kind = ProblemKind::kUnreadable);
  bool Cancelled() const {
    return m_control && m_control->cancel.load(std::memory_order_relaxed);
  }

  const ListedFilesTaker& m_take;
  ListingControl* m_control;
  ListingSelection m_selection;
  WalkFilter m_filter;
  size_t m_entryCut;
  size_t m_held = kHeldFolders;
  std::string m_categoryComponent;  // of the first-level folder being walked
  std::string m_root;               // the include folder as given
  std::string m_relative;           // library path of the top folder
  std::string m_native;             // operating-system path of the top folder
  std::vector<Frame> m_stack;
  // Rows and problems in walk order, from the oldest not yet taken.
  std::deque<ReadBatch> m_batches;
  std::vector<ReadProblem> m_problems;  // of the batches taken
  VersionReadQueue m_queue;
  FolderPrefetch m_prefetch;
};

void Walker::Run(const std::string& includeDir) {
  m_root = includeDir;
  m_native = includeDir;
  while (!m_native.empty() && m_native.back() == NativePathSeparator()) {
    m_native.pop_back();
  }
  Folder root;
  int error = OpenFreeingDescriptors(
      [&] { return OpenFolder::OpenRoot(includeDir, root); });
  if (error) {
    AddProblem(includeDir, error);
    return;
  }
  Frame& frame = m_stack.emplace_back();
  frame.folder = std::move(root);
  frame.filesAccepted = m_filter.Accepts({}, {});
  error = frame.folder->ReadEntries(frame.entries);
  if (error) AddProblem(m_native, error);
  FolderListed(m_native);
  AskAhead();

  while (!m_stack.empty() && !Cancelled()) {
    Frame& top = m_stack.back();
    if (top.next >= top.entries.Count()) {
      Leave();
      continue;
    }
    const size_t index = top.next++;
    if (top.entries.IsFolder(index)) {
      Submit(top);
      Enter(top.entries.Name(index));
    } else if (top.filesAccepted) {
      AddRow(top, index);
    }
  }
  for (Frame& frame : m_stack) Submit(frame);  // cancelled on the way
  m_queue.Finish();
}

// Whether anything below the folder `name` at `childDepth` can be listed,
// and whether its own files are. The category and entry components are the
// first two folder names, so from the second level on a folder's verdict is
// that of everything below it.
bool Walker::ChildMayHoldRows(size_t childDepth, std::string_view name,
                              bool& filesAccepted) {
  if (childDepth == 1) {
    m_categoryComponent = name;
    if (!m_filter.CategoryCanPass(m_categoryComponent)) return false;
    filesAccepted = m_filter.Accepts(m_categoryComponent, {});
    return true;
  }
  if (childDepth == 2) {
    filesAccepted = m_filter.Accepts(m_categoryComponent, name);
    return filesAccepted;
  }
  filesAccepted = true;  // the parent was entered, so it was accepted
  return true;
}

// ChildMayHoldRows for a folder asked for ahead, leaving the category
// folder being walked as it is.
bool Walker::MayAskFor(size_t childDepth, std::string_view name) {
  if (childDepth == 1) return m_filter.CategoryCanPass(name);
  bool filesAccepted = false;
  return ChildMayHoldRows(childDepth, name, filesAccepted);
}

// Opens the sub-folder `name` of the top folder and puts it on the stack.
// `name` points into the top folder's items, so it is used up before the
// stack grows.
void Walker::Enter(std::string_view name) {
  bool filesAccepted = false;
  if (!ChildMayHoldRows(m_stack.size(), name, filesAccepted)) return;
  const size_t nativeLength = m_native.size();
  m_native += NativePathSeparator();
  m_native += name;
  if (name.find('\\') != std::string_view::npos) {
    // Its files would have entry paths that name other folders.
    AddProblem(m_native, 0, ProblemKind::kNameHoldsBackslash);
    m_native.resize(nativeLength);
    return;
  }
  // Opened and listed ahead, or opened here.
  FolderPrefetch::Listed listed;
  const bool ahead =
      m_prefetch.Take(m_native, listed) && !OutOfDescriptors(listed.openError);
  int error = listed.openError;
  if (!ahead) {
    const Folder& parent = m_stack.back().folder;
    error = OpenFreeingDescriptors(
        [&] { return parent->OpenChild(name, listed.folder); });
  }
  if (error) {
    AddProblem(m_native, error);
    m_native.resize(nativeLength);
    return;
  }
  const size_t relativeLength = m_relative.size();
  if (!m_relative.empty()) m_relative += '\\';
  m_relative += name;

  Frame frame;
  frame.folder = std::move(listed.folder);
  frame.name = name;
  frame.filesAccepted = filesAccepted;
  frame.relativeLength = relativeLength;
  frame.nativeLength = nativeLength;
  if (ahead) {
    frame.entries = std::move(listed.entries);
    error = listed.readError;
  } else {
    error = frame.folder->ReadEntries(frame.entries);
  }
  if (error) AddProblem(m_native, error);
  FolderListed(m_native);
  m_stack.push_back(std::move(frame));
  if (m_stack.size() > m_held)
    GiveUpFolder(m_stack[m_stack.size() - 1 - m_held]);
  AskAhead();
}

// On a slow file system, asks the prefetch for the next sub-folders of the
// top folder that the walk will enter, at every depth. Whether a folder can
// hold rows depends on its own name and the category folder above it (see
// ChildMayHoldRows).
void Walker::AskAhead() {
  if (!m_queue.SlowFileSystem() || m_held == 1 || m_stack.empty()) return;
  Frame& top = m_stack.back();
  if (!top.folder) return;
  if (top.askedAhead < top.next) top.askedAhead = top.next;
  std::string key;
  for (; top.askedAhead < top.entries.Count(); ++top.askedAhead) {
    if (!top.entries.IsFolder(top.askedAhead)) continue;
    const std::string_view name = top.entries.Name(top.askedAhead);
    if (name.find('\\') != std::string_view::npos ||
        !MayAskFor(m_stack.size(), name)) {
      continue;
    }
    key = m_native;
    key += NativePathSeparator();
    key += name;
    if (!m_prefetch.Ask(top.folder, key, name)) return;
  }
}

// Takes the top folder off the stack; its parent, when it gave up its
// descriptor, opens itself again through the child's "..".
void Walker::Leave() {
  Frame& top = m_stack.back();
  Submit(top);
  Folder child = std::move(top.folder);
  m_relative.resize(top.relativeLength);
  m_native.resize(top.nativeLength);
  m_stack.pop_back();
  if (m_stack.empty()) return;
  Frame& parent = m_stack.back();
  if (parent.lost) return;
  if (parent.folder) {
    AskAhead();
    return;
  }
  int error = ENOENT;
  if (child) {
    error = OpenFreeingDescriptors(
        [&] { return child->OpenParent(parent.identity, parent.folder); });
  }
  if (error) {
    // The child was moved (or lost): ".." is no longer the way back.
    size_t failedAt = 0;
    error = OpenFreeingDescriptors(
        [&] { return Reopen(m_stack.size() - 1, failedAt); });
    if (error) LoseFolders(failedAt, error);
  }
  if (!error) AskAhead();
}

// The folders from m_stack[from] to the top cannot be reached again: the
// rest of each is not listed, said once, by the highest of them. A folder
// above them tries its own way back when the walk returns to it.
void Walker::LoseFolders(size_t from, int error) {
  const size_t top = m_stack.size() - 1;
  AddProblem(from == top ? m_native
                         : m_native.substr(0, m_stack[from + 1].nativeLength),
             error);
  for (size_t at = from; at <= top; ++at) {
    m_stack[at].lost = true;
    m_stack[at].next = m_stack[at].entries.Count();
  }
}

// Opens the given-up folder m_stack[index] again from the nearest folder
// above it that is still open, or from the include folder's path, through
// the names of the folders between; each must be the folder it was when it
// was given up (ESTALE otherwise), so nothing outside the tree is entered.
// On a failure, `failedAt` is the index of the folder that was not found.
int Walker::Reopen(size_t index, size_t& failedAt) {
  size_t at = index;  // the first folder to open again
  while (at > 0 && !m_stack[at - 1].folder) --at;
  Folder folder = at > 0 ? m_stack[at - 1].folder : nullptr;
  for (; at <= index; ++at) {
    failedAt = at;
    Folder next;
    int error = folder ? folder->OpenChild(m_stack[at].name, next)
                       : OpenFolder::OpenRoot(m_root, next);
    if (error) return error;
    if (int error = next->CheckIdentity(m_stack[at].identity)) return error;
    folder = std::move(next);
  }
  m_stack[index].folder = std::move(folder);
  return 0;
}

void Walker::AddRow(Frame& frame, size_t index) {
  if (frame.batch && frame.batch->rows.size() >= m_queue.BatchFiles()) {
    Submit(frame);
  }
  if (!frame.batch) {
    frame.batch = &m_batches.emplace_back();
    frame.batch->folder = frame.folder;
    frame.batch->folderPath = m_native;
    frame.batch->rows.reserve(BATCH_FILES_MOST);
  }
  if (!frame.entryPathMade) {
    size_t cut = std::min(m_entryCut, m_relative.size());
    while (cut < m_relative.size() && m_relative[cut] == '\\') ++cut;
    frame.entryPath = m_relative.substr(cut);
    frame.entryPathMade = true;
  }
  ListedFile& row = frame.batch->rows.emplace_back();
  row.entryPath = frame.entryPath;
  row.name = frame.entries.Name(index);
  // Unknown until its reader has looked at the file; where the folder
  // record told them, the reader falls back on them when the file cannot
  // be opened.
  row.statKnown = false;
  row.lastWriteTime = FILE_TIME_INVALID;
  frame.entries.Record(index, row.lastWriteTime, row.size);
  if (m_control) m_control->filesFound.fetch_add(1, std::memory_order_relaxed);
}

void Walker::Submit(Frame& frame) {
  if (!frame.batch) return;
  ReadBatch* batch = frame.batch;
  frame.batch = nullptr;
  m_queue.Submit(batch);
  TakeReadBatches();
}

// Hands the rows of the oldest batches that have been read to the taker
// and keeps their problems, so that the rows exist once: here only while
// they are read, then wherever the taker puts them.
void Walker::TakeReadBatches() {
  while (!m_batches.empty() &&
         m_batches.front().done.load(std::memory_order_acquire)) {
    ReadBatch& batch = m_batches.front();
    if (!batch.rows.empty()) m_take(std::span<ListedFile>(batch.rows));
    for (ReadProblem& problem : batch.problems) {
      m_problems.push_back(std::move(problem));
    }
    m_batches.pop_front();
  }
}

// Runs `open`; when it fails for want of descriptors, lets the readers end,
// reads what waits (closing those folders), gives up every descriptor the
// stack can spare and runs it once more.
template <typename Open>
int Walker::OpenFreeingDescriptors(Open open) {
  int error = open();
  if (!OutOfDescriptors(error)) return error;
  m_queue.ReadAlone();
  FreeDescriptors();
  return open();
}

void Walker::GiveUpFolder(Frame& frame) {
  if (!frame.folder || !frame.folder->Identify(frame.identity)) return;
  frame.folder.reset();
}

// From now on only the top folder keeps its descriptor.
void Walker::FreeDescriptors() {
  m_held = 1;
  m_prefetch.Stop();
  for (size_t i = 0; i + 1 < m_stack.size(); ++i) GiveUpFolder(m_stack[i]);
}

// A problem of the walk itself waits in walk order among the batches, as
// one with nothing to read.
void Walker::AddProblem(const std::string& path, int error, ProblemKind kind) {
  ReadBatch& batch = m_batches.emplace_back();
  batch.problems.push_back({path, error, kind});
  batch.done.store(true, std::memory_order_relaxed);
}

// After Run: every batch has been read by now.
FileListing Walker::TakeOutcome() {
  TakeReadBatches();
  FileListing listing;
  listing.problems = std::move(m_problems);
  listing.cancelled = Cancelled();
  return listing;
}

}  // namespace

const char* ProblemVerb(const ReadProblem& problem) {
  return problem.kind == ProblemKind::kNameHoldsBackslash ? "list" : "read";
}

std::string ProblemReason(const ReadProblem& problem) {
  if (problem.kind == ProblemKind::kNameHoldsBackslash) {
    return "its name contains '\\'";
  }
  return std::strerror(problem.error);
}

FileListing ListLibraryFilesTo(const std::string& includeDir,
                               const ListingSelection& selection,
                               const ListedFilesTaker& take,
                               ListingControl* control,
                               const ListingTuning& tuning) {
  Walker walker(selection, take, control, tuning);
  walker.Run(includeDir);
  return walker.TakeOutcome();
}
