// One tooltip control serves every control of the dialog; it watches each
// control itself (TTF_SUBCLASS), so the dialog forwards no mouse messages.
#include "win32/ControlTips.h"

#include <commctrl.h>

#include "catalogue/DialogTexts.h"
#include "win32/WideText.h"

namespace {

constexpr int kTipWidth = 480;  // pixels; longer tips wrap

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
  for (const ControlTipText& tip : CONTROL_TIPS) {
    HWND control = GetDlgItem(dialog, tip.controlId);
    if (!control) continue;
    std::wstring text = WideFromUtf8(tip.text);
    TTTOOLINFOW tool = ToolFor(control);
    tool.lpszText = text.data();  // the control keeps a copy
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return tips;
}

void SetControlTip(HWND tips, HWND control, const std::wstring& text) {
  if (!tips || !control) return;
  TTTOOLINFOW tool = ToolFor(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}
