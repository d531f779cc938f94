// ListLibraryFilesTo: the depth-first walk as a loop over an explicit stack
// of folders, with the reading of versions handed to VersionReadQueue.
//
// Depth costs heap, not stack: a folder on the stack keeps its sorted items
// and where it is in them. Only the deepest few folders keep their
// descriptor; a folder above them gives it up and opens itself again
// through ".." when the walk comes back to it. A subtree that the selection
// cannot accept anything from is not opened at all.
#include "walk/FileListing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/FolderEnum.h"
#include "walk/FolderEntries.h"
#include "walk/OpenFolder.h"
#include "walk/Processors.h"
#include "walk/VersionReadQueue.h"
#include "walk/WalkFilter.h"

namespace {

// Folders that keep their descriptor at the bottom of the stack, while
// descriptors are plenty; one (the folder being listed) once they ran out.
constexpr size_t kHeldFolders = 8;

using Folder = std::shared_ptr<OpenFolder>;

// One folder on the walk's stack.
struct Frame {
  Folder folder;               // null while given up
  FolderIdentity identity;     // taken when the folder was given up
  FolderEntries entries;       // its usable items, sorted
  size_t next = 0;             // the item to handle next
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
        m_queue(tuning.readers > 0 ? tuning.readers : DefaultReaders(),
                tuning.reading, tuning.filesReadAlone, control,
                [this] { FreeDescriptors(); }) {}

  void Run(const std::string& includeDir);
  FileListing TakeOutcome();

 private:
  void Enter(std::string_view name);
  void Leave();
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
  std::string m_relative;           // library path of the top folder
  std::string m_native;             // operating-system path of the top folder
  std::vector<Frame> m_stack;
  // Rows and problems in walk order, from the oldest not yet taken.
  std::deque<ReadBatch> m_batches;
  std::vector<ReadProblem> m_problems;  // of the batches taken
  VersionReadQueue m_queue;
};

void Walker::Run(const std::string& includeDir) {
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
  Folder child;
  const Folder& parent = m_stack.back().folder;
  int error =
      OpenFreeingDescriptors([&] { return parent->OpenChild(name, child); });
  if (error) {
    AddProblem(m_native, error);
    m_native.resize(nativeLength);
    return;
  }
  const size_t relativeLength = m_relative.size();
  if (!m_relative.empty()) m_relative += '\\';
  m_relative += name;

  Frame frame;
  frame.folder = std::move(child);
  frame.filesAccepted = filesAccepted;
  frame.relativeLength = relativeLength;
  frame.nativeLength = nativeLength;
  error = frame.folder->ReadEntries(frame.entries);
  if (error) AddProblem(m_native, error);
  m_stack.push_back(std::move(frame));
  if (m_stack.size() > m_held)
    GiveUpFolder(m_stack[m_stack.size() - 1 - m_held]);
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
  if (parent.folder || parent.lost) return;
  int error = ENOENT;
  if (child) {
    error = OpenFreeingDescriptors(
        [&] { return child->OpenParent(parent.identity, parent.folder); });
  }
  if (error) {
    // The rest of it (and of every folder above it that gave up its
    // descriptor) cannot be reached: named once, here.
    if (child) AddProblem(m_native, error);
    parent.lost = true;
    parent.next = parent.entries.Count();
  }
}

void Walker::AddRow(Frame& frame, size_t index) {
  if (frame.batch && frame.batch->rows.size() >= BATCH_FILES_MOST) {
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
  // Unknown until its reader has looked at the file.
  row.statKnown = false;
  row.lastWriteTime = FILE_TIME_INVALID;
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
