// The clipboard takes moveable global blocks: UTF-16 text, and a file list
// as a DROPFILES header followed by the UTF-16 names, each ended by a NUL
// and the list by one more.
#include "win32/Clipboard.h"

#include <shlobj.h>  // DROPFILES, a plain structure: no shell32 is loaded

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "win32/WideText.h"

namespace {

// A moveable block holding `size` bytes of `head` then `tail`; null when
// the memory was not had.
HGLOBAL BlockOf(const void* head, size_t headSize, const void* tail,
                size_t tailSize) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, headSize + tailSize);
  if (!block) return nullptr;
  auto* memory = static_cast<char*>(GlobalLock(block));
  if (!memory) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(memory, head, headSize);
  std::memcpy(memory + headSize, tail, tailSize);
  GlobalUnlock(block);
  return block;
}

HGLOBAL TextBlock(std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  return BlockOf(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t), nullptr, 0);
}

HGLOBAL FileListBlock(std::string_view path) {
  DROPFILES header{};
  header.pFiles = sizeof(header);
  header.fWide = TRUE;
  std::wstring names = WideFromUtf8(path);
  names.push_back(L'\0');
  names.push_back(L'\0');
  return BlockOf(&header, sizeof(header), names.data(),
                 names.size() * sizeof(wchar_t));
}

// Replaces the clipboard's content with `blocks` (format, block). Once
// SetClipboardData succeeds a block belongs to the clipboard; every other
// block is freed here. True when all were placed.
bool Place(HWND owner, std::vector<std::pair<UINT, HGLOBAL>> blocks) {
  bool placed = OpenClipboard(owner) != FALSE;
  if (placed) {
    EmptyClipboard();
    for (auto& [format, block] : blocks) {
      if (block && SetClipboardData(format, block)) {
        block = nullptr;
      } else {
        placed = false;
      }
    }
    CloseClipboard();
  }
  for (const auto& [format, block] : blocks) {
    if (block) GlobalFree(block);
  }
  return placed;
}

}  // namespace

bool CopyTextToClipboard(HWND owner, std::string_view text) {
  return Place(owner, {{CF_UNICODETEXT, TextBlock(text)}});
}

bool CopyFileToClipboard(HWND owner, std::string_view text,
                         std::string_view path) {
  return Place(owner, {{CF_UNICODETEXT, TextBlock(text)},
                       {CF_HDROP, FileListBlock(path)}});
}
