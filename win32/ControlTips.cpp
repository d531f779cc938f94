// One tooltip control serves every control of the dialog; it watches each
// control itself (TTF_SUBCLASS), so the dialog forwards no mouse messages.
#include "win32/ControlTips.h"

#include <commctrl.h>

#include "win32/ResourceIds.h"
#include "win32/WideText.h"

namespace {

constexpr wchar_t kCountTip[] =
    L"Checked rows. Double click a row, or press Space on it, to check or "
    L"uncheck it";
constexpr int kTipWidth = 480;  // pixels; longer tips wrap

struct ControlTip {
  int id;
  const wchar_t* text;
};

constexpr ControlTip kTips[] = {
    {IDC_SELECT_ALL, L"Check every row of the list"},
    {IDC_DESELECT_ALL, L"Uncheck every row of the list"},
    {IDC_COUNT, kCountTip},
    {IDC_FORWARD, L"No action"},
    {IDC_CATEGORY, L"Category: a first-level folder of the library"},
    {IDC_ENTRY, L"Entry: a folder named by the category's master header"},
};

TTTOOLINFOW ToolFor(HWND control) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  return tool;
}

}  // namespace

HWND CreateControlTips(HWND dialog) {
  HWND tips = CreateWindowExW(
      WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog,
      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!tips) return nullptr;
  SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, kTipWidth);
  for (const ControlTip& tip : kTips) {
    HWND control = GetDlgItem(dialog, tip.id);
    if (!control) continue;
    TTTOOLINFOW tool = ToolFor(control);
    tool.lpszText = const_cast<wchar_t*>(tip.text);
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return tips;
}

std::wstring CountTip(const std::string& unreadable) {
  return kCountTip + WideFromUtf8(unreadable);
}

void SetControlTip(HWND tips, HWND control, const std::wstring& text) {
  if (!tips || !control) return;
  TTTOOLINFOW tool = ToolFor(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}
