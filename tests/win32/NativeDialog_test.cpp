// The native dialog driven in-process through its real controls: choices,
// clicks and keys are sent as the controls' own messages, and the list is
// read back (cell texts through LVN_GETDISPINFO, the count, the header's
// sort arrows, the title) after each event. The model is a stand-in that
// records what the window forwarded, so these tests check the face alone.
#include "win32/TarnLibDlg.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windowsx.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/win32/StubModel.h"
#include "win32/ResourceIds.h"
#include "win32/RowMenu.h"
#include "win32/WideText.h"

namespace {

const std::vector<StubRow> kRows = {
    {"Sub", "b.h", "1.2", "02.01.2020", "", "100"},
    {"Sub", "a.h", "", "01.02.2020", "", "80"},
    {"Alpha", "z.cpp", "3.0", "05.05.2019", "", "7"},
};

std::wstring Text(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

class DialogTest : public testing::Test {
 public:
  void SetUp() override {
    model.nextRows = kRows;
    dialog = std::make_unique<CTarnLibDlg>(model);
    window = dialog->Create(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    list = GetDlgItem(window, IDC_FILES);
    WaitForScan();
  }
  void TearDown() override {
    if (IsWindow(window)) DestroyWindow(window);
  }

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
  void WaitForScan() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while ((model.IsScanning() || model.events.empty()) &&
             std::chrono::steady_clock::now() < end);
    Pump();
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

  StubModel model;
  std::unique_ptr<CTarnLibDlg> dialog;
  HWND window = nullptr;
  HWND list = nullptr;
};

TEST_F(DialogTest, StartsWithTemplateControlsAndFirstScan) {
  EXPECT_EQ(Text(window), L"Tarn Library (01.09.2020)");
  HWND category = GetDlgItem(window, IDC_CATEGORY);
  std::vector<std::wstring> items;
  for (int i = 0; i < ComboBox_GetCount(category); ++i) {
    wchar_t text[32] = {};
    ComboBox_GetLBText(category, i, text);
    items.push_back(text);
  }
  EXPECT_EQ(items, (std::vector<std::wstring>{L"<all>", L"<root>", L"crt",
                                              L"api", L"mfc", L"lib"}));
  EXPECT_EQ(Text(category), L"crt");
  EXPECT_EQ(Text(GetDlgItem(window, IDC_ENTRY)), L"<all>");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDOK)));
  for (int id : {IDC_FORWARD, IDC_SELECT_ALL, IDC_DESELECT_ALL, IDC_COUNT})
    EXPECT_NE(GetDlgItem(window, id), nullptr) << id;
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & LVS_OWNERDATA);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 6);
  EXPECT_EQ(model.events, std::vector<std::string>{"first scan"});
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"z.cpp", L"b.h", L"a.h"}));
  EXPECT_EQ(Cell(1, 5), L"100");
  EXPECT_EQ(Count(), L"3");
  EXPECT_EQ(Arrow(), L"Entry+");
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
      {"DeSelect All", [](DialogTest& t) { t.Command(IDC_DESELECT_ALL, BN_CLICKED); }, L"0", L"Entry+", L"z.cpp"},
      {"Select All", [](DialogTest& t) { t.Command(IDC_SELECT_ALL, BN_CLICKED); }, L"3", L"Entry+", L"z.cpp"},
      {"double click row 1", [](DialogTest& t) { t.Notify(NM_DBLCLK, 1, 0); }, L"2", L"Entry+", L"z.cpp"},
      {"double click row 1 again", [](DialogTest& t) { t.Notify(NM_DBLCLK, 1, 0); }, L"3", L"Entry+", L"z.cpp"},
      {"double click outside rows", [](DialogTest& t) { t.Notify(NM_DBLCLK, -1, 0); }, L"3", L"Entry+", L"z.cpp"},
      {"header File", [](DialogTest& t) { t.Notify(LVN_COLUMNCLICK, -1, 1); }, L"3", L"File+", L"a.h"},
      {"header File again", [](DialogTest& t) { t.Notify(LVN_COLUMNCLICK, -1, 1); }, L"3", L"File-", L"z.cpp"},
      {"header Size", [](DialogTest& t) { t.Notify(LVN_COLUMNCLICK, -1, 5); }, L"3", L"Size+", L"b.h"},
      {"==>", [](DialogTest& t) { t.Command(IDC_FORWARD, BN_CLICKED); }, L"3", L"Size+", L"b.h"},
      {"Enter (OK)", [](DialogTest& t) { t.Command(IDOK, BN_CLICKED); }, L"3", L"Size+", L"b.h"},
      {"Space on row 0", [](DialogTest& t) {
         ListView_SetItemState(t.list, 0, LVIS_FOCUSED, LVIS_FOCUSED);
         t.Key(VK_SPACE);
       }, L"2", L"Size+", L"b.h"},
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
  EXPECT_EQ(model.events,
            (std::vector<std::string>{"first scan", "uncheck all", "check all",
                                      "toggle 1", "toggle 1", "toggle -1",
                                      "column 1", "column 1", "column 5",
                                      "toggle 0"}));
}

TEST_F(DialogTest, ChoiceEmptiesTheListShowsProgressThenTheNewRows) {
  model.holdScans = true;
  model.nextRows = {kRows[0]};
  Choose(IDC_CATEGORY, 3);  // "api"
  Pump();
  EXPECT_EQ(model.events.back(), "category 3");
  EXPECT_EQ(ListView_GetItemCount(list), 0);
  EXPECT_EQ(Text(window), L"Tarn Library (01.09.2020) - Scanning... 0 files");
  EXPECT_EQ(Arrow(), L"");
  // The control sorts its items; the model's preselection ("alpha", its
  // index 2) is found by the index each item carries.
  HWND entry = GetDlgItem(window, IDC_ENTRY);
  EXPECT_EQ(Text(entry), L"alpha");
  wchar_t first[32] = {};
  ComboBox_GetLBText(entry, 1, first);
  EXPECT_EQ(std::wstring(first), L"alpha");

  ComboBox_SetCurSel(entry, 2);  // "beta", the model's index 1
  Command(IDC_ENTRY, CBN_SELCHANGE);
  EXPECT_EQ(model.events.back(), "entry 1");
  model.OpenGate();
  WaitForScan();
  EXPECT_EQ(Column(1), std::vector<std::wstring>{L"b.h"});
  EXPECT_EQ(Count(), L"1");
  EXPECT_EQ(Text(window), L"Tarn Library (01.09.2020)");
}

TEST_F(DialogTest, KeysCopySelectAndMove) {
  Key('A', true);
  Pump();
  EXPECT_EQ(ListView_GetSelectedCount(list), 3u);
  Key('C', true);
  EXPECT_EQ(Clipboard(),
            WideFromUtf8(model.RowsTsv({0, 1, 2})));
  ListView_SetItemState(list, 0, LVIS_FOCUSED, LVIS_FOCUSED);
  Key(VK_END);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 2);
  Key(VK_HOME);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 0);
}

TEST_F(DialogTest, HighlightAndCurrentRowFollowTheirRowsThroughASort) {
  // Rows by Entry: z.cpp, b.h, a.h; highlight a.h (current) and z.cpp.
  ShowHighlightOf({2, 0}, 2);
  Notify(LVN_COLUMNCLICK, -1, 1);  // File: a.h, b.h, z.cpp
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"a.h", L"b.h", L"z.cpp"}));
  std::vector<std::wstring> highlighted;
  for (int row = -1; (row = ListView_GetNextItem(list, row, LVNI_SELECTED)) >= 0;)
    highlighted.push_back(Cell(row, 1));
  EXPECT_EQ(highlighted, (std::vector<std::wstring>{L"a.h", L"z.cpp"}));
  EXPECT_EQ(Cell(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 1), L"a.h");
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
  EXPECT_EQ(model.events, std::vector<std::string>{"first scan"});
}

TEST_F(DialogTest, EmptyListNoteAndUnreadableCountInTitle) {
  model.nextRows = {};
  model.unreadable = "\n\n2 folder(s) or file(s) could not be read:\nC:\\lib\\api";
  Choose(IDC_CATEGORY, 5);
  WaitForScan();
  EXPECT_EQ(ListView_GetItemCount(list), 0);
  EXPECT_EQ(Count(), L"0");
  EXPECT_EQ(Text(window), L"Tarn Library (01.09.2020) - 2 unreadable");
  const auto* note = static_cast<const std::wstring*>(GetPropW(list, L"TarnLib.EmptyNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(*note, L"No files in this category");
}

TEST_F(DialogTest, EscapeClosesAndTheModelIsClosed) {
  model.holdScans = true;
  Choose(IDC_CATEGORY, 0);  // a scan still running is stopped on close
  Command(IDCANCEL, BN_CLICKED);
  Pump();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(model.closed);
  EXPECT_FALSE(model.IsScanning());
}

}  // namespace
