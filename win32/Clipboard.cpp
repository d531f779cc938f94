// The clipboard takes a moveable global block of UTF-16 text.
#include "win32/Clipboard.h"

#include <cstring>
#include <string>

#include "win32/WideText.h"

bool CopyTextToClipboard(HWND owner, std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!block) return false;
  void* memory = GlobalLock(block);
  if (!memory) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(memory, wide.c_str(), bytes);
  GlobalUnlock(block);
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  // Once SetClipboardData succeeds, the block belongs to the clipboard.
  const bool placed = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(block);
  return placed;
}
