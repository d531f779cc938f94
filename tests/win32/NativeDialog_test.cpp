// The native dialog driven in-process through its real controls over the
// real dialog model on a small include tree: choices, clicks and keys are
// sent as the controls' own messages, and the list is read back (cell texts
// through LVN_GETDISPINFO, the count, the header's sort arrows, the title)
// after each event. Every scan waits at a gate the test opens, so the checks
// of a running scan hold however slow the worker is. The model's own rules
// are its tests' business; these check that the window forwards each event
// and draws what the model holds.
#include "win32/TarnLibDlg.h"  // first: it brings <windows.h>, which the
                                // common-controls headers need before them

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windowsx.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "catalogue/DialogTexts.h"
#include "catalogue/PathText.h"
#include "tests/support/LibraryLayout.h"
#include "tests/support/ScanGate.h"
#include "tests/support/TempTree.h"
#include "win32/FileListView.h"
#include "win32/ResourceIds.h"
#include "win32/RowMenu.h"
#include "win32/WideText.h"

namespace {

std::wstring Text(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

const std::wstring kTitle = WideFromUtf8(DIALOG_TITLE);

class DialogTest : public testing::Test {
 public:
  void SetUp() override {
    for (const LibraryFile& file : LibraryLayout()) tree.AddFile(file.path, file.content);
    Open(tree.Path());
    gate.Open();
    WaitForScan();
  }
  void TearDown() override {
    gate.Open();
    dialog.reset();
  }

  // A new window on `folder`, its scans held at the gate.
  void Open(const std::string& folder,
            std::unique_ptr<ArchiverCleanup> cleanup = nullptr) {
    dialog = std::make_unique<CTarnLibDlg>(folder, START_CATEGORY, nullptr,
                                           std::move(cleanup));
    dialog->Model().SetListingFunction(gate.Listing());
    window = dialog->Create(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    list = GetDlgItem(window, IDC_FILES);
  }
  DialogModel& Model() { return dialog->Model(); }

  // Handles every message waiting for the test's thread.
  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
  }
  // Handles messages until `done` holds; false when it does not within ten
  // seconds.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      Pump();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
  // Until the first scan has started and the running scan has shown its
  // rows.
  void WaitForScan() {
    ASSERT_TRUE(PumpUntil([this] { return gate.Arrivals() > 0 && !Model().IsScanning(); }));
  }
  void Command(int id, int code) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
  }
  void Choose(int id, int index) {
    ComboBox_SetCurSel(GetDlgItem(window, id), index);
    Command(id, CBN_SELCHANGE);
  }
  void Notify(UINT code, int item, int subItem) {
    NMITEMACTIVATE info{};
    info.hdr = {list, static_cast<UINT_PTR>(IDC_FILES), code};
    info.iItem = item;
    info.iSubItem = subItem;
    SendMessageW(window, WM_NOTIFY, IDC_FILES, reinterpret_cast<LPARAM>(&info));
  }
  void Key(WORD key, bool control = false) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
    SendMessageW(list, WM_KEYDOWN, key, 1);
    SendMessageW(list, WM_KEYUP, key, 1);
    state[VK_CONTROL] = 0;
    SetKeyboardState(state);
  }
  std::wstring Cell(int row, int column) {
    wchar_t buffer[256] = {};
    ListView_GetItemText(list, row, column, buffer, 256);
    return buffer;
  }
  std::vector<std::wstring> Column(int column) {
    std::vector<std::wstring> cells;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
      cells.push_back(Cell(row, column));
    return cells;
  }
  std::wstring Count() { return Text(GetDlgItem(window, IDC_COUNT)); }
  // "File+" for an ascending arrow on File, "" when no column has one.
  std::wstring Arrow() {
    HWND header = ListView_GetHeader(list);
    for (int index = 0; index < Header_GetItemCount(header); ++index) {
      wchar_t title[32] = {};
      HDITEMW item{};
      item.mask = HDI_FORMAT | HDI_TEXT;
      item.pszText = title;
      item.cchTextMax = 32;
      Header_GetItem(header, index, &item);
      if (item.fmt & HDF_SORTUP) return std::wstring(title) + L"+";
      if (item.fmt & HDF_SORTDOWN) return std::wstring(title) + L"-";
    }
    return L"";
  }
  void ShowHighlightOf(const std::vector<int>& rows, int current) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (int row : rows) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list, current, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(window)) return L"<closed>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const wchar_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }

  TempTree tree;
  ScanGate gate;
  std::unique_ptr<CTarnLibDlg> dialog;
  HWND window = nullptr;
  HWND list = nullptr;
};

const std::vector<std::wstring> kCrtFiles = {L"CrtTop.h", L"a.h", L"B.cpp",
                                             L"Beta.h", L"d.h"};

std::vector<std::wstring> Items(HWND combo) {
  std::vector<std::wstring> items;
  for (int i = 0; i < ComboBox_GetCount(combo); ++i) {
    wchar_t text[64] = {};
    ComboBox_GetLBText(combo, i, text);
    items.push_back(text);
  }
  return items;
}

std::vector<std::wstring> Wide(const std::vector<std::string>& items) {
  std::vector<std::wstring> wide;
  for (const std::string& item : items) wide.push_back(WideFromLibrary(item));
  return wide;
}

TEST_F(DialogTest, StartsWithTemplateControlsAndTheFirstScansRows) {
  EXPECT_EQ(Text(window), kTitle);
  HWND category = GetDlgItem(window, IDC_CATEGORY);
  EXPECT_EQ(Items(category), (std::vector<std::wstring>{L"<all>", L"<root>", L"crt",
                                                        L"api", L"mfc", L"lib"}));
  EXPECT_EQ(Text(category), L"crt");
  EXPECT_EQ(Items(GetDlgItem(window, IDC_ENTRY)), Wide(Model().EntryItems()));
  EXPECT_EQ(Text(GetDlgItem(window, IDC_ENTRY)), L"<all>");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDOK)));
  for (int id : {IDC_FORWARD, IDC_SELECT_ALL, IDC_DESELECT_ALL, IDC_COUNT})
    EXPECT_NE(GetDlgItem(window, id), nullptr) << id;
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & LVS_OWNERDATA);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 6);
  EXPECT_EQ(gate.Arrivals(), 1);
  EXPECT_EQ(Column(1), kCrtFiles);
  EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"9", L"100", L"80", L"1000", L"20"}));
  EXPECT_EQ(Count(), L"5");
  EXPECT_EQ(Arrow(), L"Entry+");
}

// The model alone orders the entry items: the selector shows them as the
// model holds them, whatever its own collation would say, and a choice
// reaches the model by that position.
TEST_F(DialogTest, TheEntrySelectorKeepsTheModelsOrder) {
  HWND entry = GetDlgItem(window, IDC_ENTRY);
  EXPECT_FALSE(GetWindowLongW(entry, GWL_STYLE) & CBS_SORT);
  Choose(IDC_CATEGORY, 0);  // "<all>": "<root>" and the items of every category
  ASSERT_TRUE(PumpUntil([this] { return !Model().IsScanning(); }));
  EXPECT_EQ(Items(entry), Wide(Model().EntryItems()));
  const int last = ComboBox_GetCount(entry) - 1;
  Choose(IDC_ENTRY, last);
  EXPECT_EQ(Model().Entry(), last);
}

// Every control's tooltip is the dialog's text for it (the count's with
// what the last scan could not read), as in the Qt window.
// The tooltip control the dialog owns; null when there is none.
HWND DialogTips(HWND dialog) {
  std::pair<HWND, HWND> search(dialog, nullptr);
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND candidate, LPARAM found) -> BOOL {
        auto* owner = reinterpret_cast<std::pair<HWND, HWND>*>(found);
        wchar_t name[64] = {};
        GetClassNameW(candidate, name, 64);
        if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0 ||
            GetWindow(candidate, GW_OWNER) != owner->first)
          return TRUE;
        owner->second = candidate;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.second;
}

TEST_F(DialogTest, ControlsShowTheDialogsTooltips) {
  HWND tips = DialogTips(window);
  ASSERT_NE(tips, nullptr);
  for (const ControlTipText& tip : CONTROL_TIPS) {
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(window, tip.controlId));
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    const std::string expected = tip.controlId == IDC_COUNT
                                     ? CountTipText(Model().UnreadableText())
                                     : std::string(tip.text);
    EXPECT_EQ(std::wstring(text), WideFromUtf8(expected)) << tip.controlId;
  }
}

// shell32 is not part of the start: the first row command loads it from the
// system folder, and a file that is not there is reported as not opened.
TEST_F(DialogTest, TheShellIsLoadedByTheFirstRowCommandOnly) {
  EXPECT_EQ(GetModuleHandleW(L"shell32.dll"), nullptr);
  EXPECT_FALSE(OpenFile(window, "C:\\no such folder\\no such file.h"));
  EXPECT_NE(GetModuleHandleW(L"shell32.dll"), nullptr);
}

// Each event, applied in order to the same window, and what it leaves.
TEST_F(DialogTest, EventsReachTheModelAndTheListShowsItsState) {
  struct Step {
    const char* label;
    std::function<void(DialogTest&)> event;
    std::wstring count;
    std::wstring arrow;
    std::wstring firstFile;
  };
  const Step steps[] = {
      {"DeSelect All", [](DialogTest& t) { t.Command(IDC_DESELECT_ALL, BN_CLICKED); }, L"0", L"Entry+", L"CrtTop.h"},
      {"Select All", [](DialogTest& t) { t.Command(IDC_SELECT_ALL, BN_CLICKED); }, L"5", L"Entry+", L"CrtTop.h"},
      {"double click row 1", [](DialogTest& t) { t.Notify(NM_DBLCLK, 1, 0); }, L"4", L"Entry+", L"CrtTop.h"},
      {"double click row 1 again", [](DialogTest& t) { t.Notify(NM_DBLCLK, 1, 0); }, L"5", L"Entry+", L"CrtTop.h"},
      {"double click outside rows", [](DialogTest& t) { t.Notify(NM_DBLCLK, -1, 0); }, L"5", L"Entry+", L"CrtTop.h"},
      {"header File", [](DialogTest& t) { t.Notify(LVN_COLUMNCLICK, -1, 1); }, L"5", L"File+", L"a.h"},
      {"header File again", [](DialogTest& t) { t.Notify(LVN_COLUMNCLICK, -1, 1); }, L"5", L"File-", L"d.h"},
      {"header Size", [](DialogTest& t) { t.Notify(LVN_COLUMNCLICK, -1, 5); }, L"5", L"Size+", L"CrtTop.h"},
      {"==>", [](DialogTest& t) { t.Command(IDC_FORWARD, BN_CLICKED); }, L"5", L"Size+", L"CrtTop.h"},
      {"Enter (OK)", [](DialogTest& t) { t.Command(IDOK, BN_CLICKED); }, L"5", L"Size+", L"CrtTop.h"},
      {"Space on row 0", [](DialogTest& t) {
         ListView_SetItemState(t.list, 0, LVIS_FOCUSED, LVIS_FOCUSED);
         t.Key(VK_SPACE);
       }, L"4", L"Size+", L"CrtTop.h"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.event(*this);
    Pump();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(Count(), step.count);
    EXPECT_EQ(Arrow(), step.arrow);
    EXPECT_EQ(Cell(0, 1), step.firstFile);
  }
  EXPECT_FALSE(Model().IsChecked(0));
  EXPECT_EQ(gate.Arrivals(), 1);  // no event rescanned
}

// Each row's flag is the check box of its "=" cell: a click there toggles
// it, a click elsewhere on the row does not, and a click on the "=" header
// puts the checked rows first, with the arrow.
TEST_F(DialogTest, CheckBoxClicksToggleTheFlagsAndEqualsSortsByThem) {
  auto click = [this](int row, int column) {
    RECT cell{};
    ListView_GetSubItemRect(list, row, column, LVIR_BOUNDS, &cell);
    const LPARAM at =
        MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    Pump();
  };
  ShowWindow(window, SW_SHOW);
  Pump();
  click(1, COLUMN_MARK);  // a.h
  EXPECT_EQ(Count(), L"4");
  EXPECT_FALSE(Model().IsChecked(1));
  click(2, COLUMN_FILE);
  EXPECT_EQ(Count(), L"4");
  Notify(LVN_COLUMNCLICK, -1, COLUMN_MARK);
  EXPECT_EQ(Arrow(), L"=+");
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"CrtTop.h", L"B.cpp",
                                                  L"Beta.h", L"d.h", L"a.h"}));
}

// The columns take their widths from the dialog's units, as the template's
// controls do: all six fit in the list whatever font the system gave the
// dialog.
TEST_F(DialogTest, TheColumnsFitTheListInTheDialogsUnits) {
  RECT units{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(window, &units));
  int total = 0;
  for (int column = 0; column < FILE_COLUMN_COUNT; ++column) {
    const int width = ListView_GetColumnWidth(list, column);
    EXPECT_EQ(width,
              ColumnWidthForDialog(FILE_COLUMNS[column].width, units.right))
        << column;
    total += width;
  }
  RECT client{};
  GetClientRect(list, &client);
  EXPECT_LE(total + GetSystemMetrics(SM_CXVSCROLL), client.right);
  EXPECT_EQ(ColumnWidthForDialog(300, 7), 300);  // the template's own font
  EXPECT_EQ(ColumnWidthForDialog(300, 6), 257);
}

// Typed selector text, taken when the selector loses the focus, selects the
// item it names (without case, or the first it begins) or gives way to the
// selected item.
TEST_F(DialogTest, TypedSelectorTextSelectsTheItemItNames) {
  struct Case {
    int id;
    const wchar_t* typed;
    int selected;
    std::wstring shown;
    std::vector<std::wstring> files;
  };
  const Case cases[] = {
      {IDC_ENTRY, L"BETA", 2, L"beta", {L"Beta.h", L"d.h"}},
      {IDC_ENTRY, L"zzz", 2, L"beta", {L"Beta.h", L"d.h"}},
      {IDC_ENTRY, L"<a", 0, L"<all>", kCrtFiles},
      {IDC_CATEGORY, L"AP", 3, L"api", {L"n.cpp", L"n.h"}},
      {IDC_CATEGORY, L"qq", 3, L"api", {L"n.cpp", L"n.h"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed, c.typed + wcslen(c.typed)));
    HWND combo = GetDlgItem(window, c.id);
    SetWindowTextW(combo, c.typed);
    Command(c.id, CBN_EDITCHANGE);  // as the user's typing tells
    Command(c.id, CBN_KILLFOCUS);
    ASSERT_TRUE(PumpUntil([this] { return !Model().IsScanning(); }));
    EXPECT_EQ(c.id == IDC_ENTRY ? Model().Entry() : Model().Category(),
              c.selected);
    EXPECT_EQ(Text(combo), c.shown);
    EXPECT_EQ(Column(1), c.files);
  }
}

// A choice empties the list at once and shows the scan's progress, polled
// while the scan waits; its rows come when it ends. A second choice during
// the scan replaces it.
TEST_F(DialogTest, AChoiceEmptiesTheListShowsProgressThenTheNewRows) {
  gate.Close();
  Model().SetListingFunction(gate.Listing(12345));
  Choose(IDC_CATEGORY, 3);  // "api"
  EXPECT_EQ(Model().Category(), 3);
  EXPECT_EQ(ListView_GetItemCount(list), 0);
  EXPECT_EQ(Arrow(), L"");
  HWND entry = GetDlgItem(window, IDC_ENTRY);
  EXPECT_EQ(Items(entry), Wide(Model().EntryItems()));
  EXPECT_EQ(Text(entry), WideFromLibrary(Model().EntryItems()[Model().Entry()]));
  const std::wstring progress = kTitle + L" - Scanning... 12,345 files";
  EXPECT_TRUE(PumpUntil([&] { return Text(window) == progress; })) << Text(window);
  EXPECT_EQ(Count(), L"12345");
  EXPECT_TRUE(Model().IsScanning());

  Choose(IDC_ENTRY, 2);  // "zeta"
  EXPECT_EQ(Model().Entry(), 2);
  gate.Open();
  WaitForScan();
  EXPECT_EQ(Column(1), std::vector<std::wstring>{L"z.h"});
  EXPECT_EQ(Count(), L"1");
  EXPECT_EQ(Text(window), kTitle);
  EXPECT_EQ(Arrow(), L"Entry+");
}

TEST_F(DialogTest, KeysCopySelectAndMove) {
  Key('A', true);
  Pump();
  EXPECT_EQ(ListView_GetSelectedCount(list), 5u);
  Key('C', true);
  EXPECT_EQ(Clipboard(), WideFromUtf8(Model().ListingText({0, 1, 2, 3, 4})));
  ListView_SetItemState(list, 0, LVIS_FOCUSED, LVIS_FOCUSED);
  Key(VK_END);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 4);
  Key(VK_HOME);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 0);
}

// The one file of the clipboard's file list (CF_HDROP); "" when there is
// none.
std::wstring ClipboardFile(HWND owner) {
  std::wstring file;
  if (!OpenClipboard(owner)) return L"<closed>";
  if (HANDLE data = GetClipboardData(CF_HDROP)) {
    const auto* list = static_cast<const char*>(GlobalLock(data));
    const auto* header = reinterpret_cast<const DROPFILES*>(list);
    if (header->fWide) {
      file = reinterpret_cast<const wchar_t*>(list + header->pFiles);
    }
    GlobalUnlock(data);
  }
  CloseClipboard();
  return file;
}

// Copy Path puts the path on the clipboard as the model's texts quote it,
// and the file itself as a file list.
TEST_F(DialogTest, CopyPathPutsTheQuotedPathAndTheFile) {
  for (const std::string& path : {std::string("C:\\lib\\crt\\a.h"),
                                  std::string("C:\\my lib\\crt\\a&b.h"),
                                  Model().RowPath(1)}) {
    ASSERT_TRUE(CopyPath(window, path));
    EXPECT_EQ(Clipboard(), WideFromUtf8(PathText(path))) << path;
    EXPECT_EQ(ClipboardFile(window), WideFromUtf8(path)) << path;
  }
}

TEST_F(DialogTest, HighlightAndCurrentRowFollowTheirRowsThroughASort) {
  // Rows by Entry: CrtTop.h, a.h, B.cpp, Beta.h, d.h; highlight d.h
  // (current) and CrtTop.h.
  ShowHighlightOf({4, 0}, 4);
  Notify(LVN_COLUMNCLICK, -1, 5);  // Size: CrtTop.h, d.h, B.cpp, a.h, Beta.h
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"CrtTop.h", L"d.h", L"B.cpp",
                                                  L"a.h", L"Beta.h"}));
  std::vector<std::wstring> highlighted;
  for (int row = -1; (row = ListView_GetNextItem(list, row, LVNI_SELECTED)) >= 0;)
    highlighted.push_back(Cell(row, 1));
  EXPECT_EQ(highlighted, (std::vector<std::wstring>{L"CrtTop.h", L"d.h"}));
  EXPECT_EQ(Cell(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 1), L"d.h");
}

TEST_F(DialogTest, WheelOverASelectorWithoutFocusChangesNothing) {
  SetFocus(list);
  HWND category = GetDlgItem(window, IDC_CATEGORY);
  RECT box;
  GetWindowRect(category, &box);
  for (int turn = 0; turn < 3; ++turn) {
    SendMessageW(category, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                 MAKELPARAM(box.left + 5, box.top + 5));
  }
  Pump();
  EXPECT_EQ(ComboBox_GetCurSel(category), 2);
  EXPECT_FALSE(Model().IsScanning());
  EXPECT_EQ(gate.Arrivals(), 1);
}

// An empty result shows the model's note in the list; unreadable items
// show in the title.
TEST_F(DialogTest, EmptyListNoteAndUnreadableCountInTitle) {
  Model().SetListingFunction(gate.Listing(0, [](const CatalogueQuery&, ListingControl*) {
    CatalogueListing listing;
    listing.problems.push_back({"C:\\lib\\api", 5});
    listing.problems.push_back({"C:\\lib\\api\\x.h", 5});
    return listing;
  }));
  Choose(IDC_CATEGORY, 5);
  WaitForScan();
  EXPECT_EQ(ListView_GetItemCount(list), 0);
  EXPECT_EQ(Count(), L"0");
  EXPECT_EQ(Text(window), WideFromUtf8(Model().Title()));
  EXPECT_NE(Text(window).find(L" - 2 unreadable"), std::wstring::npos);
  const auto* note = static_cast<const std::wstring*>(GetPropW(list, L"TarnLib.EmptyNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(*note, WideFromUtf8(Model().EmptyNote()));
  EXPECT_FALSE(note->empty());
}

// Escape closes the window during a scan: the scan stops, and arj32.exe
// beside the program (here: a test folder) is deleted.
TEST_F(DialogTest, EscapeClosesStopsTheScanAndCleansUp) {
  tree.AddFile("program/arj32.exe");
  dialog.reset();
  gate.Close();
  Open(tree.Path(), std::make_unique<ArchiverCleanup>(tree.Path("program")));
  ASSERT_TRUE(PumpUntil([this] { return gate.Arrivals() > 0; }));
  EXPECT_TRUE(Model().IsScanning());
  Command(IDCANCEL, BN_CLICKED);
  Pump();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(Model().IsScanning());
  EXPECT_FALSE(std::filesystem::exists(tree.Path("program/arj32.exe")));
}

}  // namespace
