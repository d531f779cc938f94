// Dialog template 102: the main window's caption, size, font and controls,
// held as data so that the window is laid out from one table.
//
// Geometry is in dialog units of the template's font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth
// of its character height. Controls are listed in tab order.
#pragma once

#include <cstdint>

// Control ids of the main dialog.
enum : int {
  IDOK = 1,
  IDC_FORWARD = 1002,
  IDC_FILES = 1003,
  IDC_SELECT_ALL = 1005,
  IDC_DESELECT_ALL = 1006,
  IDC_COUNT = 1007,
  IDC_CATEGORY = 1008,
  IDC_ENTRY = 1009,
  IDC_STATIC = -1,  // labels nobody addresses
};

inline constexpr int IDD_TARNLIB_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;  // the application icon

enum class ControlKind { PushButton, ReportList, StaticText, ComboBox };

// Style bits of a template control, by role.
enum ControlStyle : uint32_t {
  CS_TABSTOP = 1u << 0,
  CS_DEFAULT = 1u << 1,  // the default push button
  CS_HIDDEN = 1u << 2,   // created but not visible
  CS_BORDER = 1u << 3,
  CS_SHOWSELALWAYS = 1u << 4,  // selection shown when not focused
  CS_MULTISELECT = 1u << 5,    // several rows may be selected
  CS_NOSORTHEADER = 1u << 6,   // the list does not sort by itself
  CS_CENTER = 1u << 7,         // text centred both ways
  CS_RIGHT = 1u << 8,          // text right-aligned
  CS_LEFT = 1u << 9,           // text left-aligned
  CS_SUNKEN = 1u << 10,        // sunken edge
  CS_GROUP = 1u << 11,         // starts a group
  CS_VSCROLL = 1u << 12,       // vertical scroll bar in the drop-down
  CS_SORTED = 1u << 13,        // items kept sorted by the control
  CS_EDITABLE = 1u << 14,      // drop-down with an edit field
};

struct ControlTemplate {
  int id;
  const char* name;  // the id's symbolic name; empty for IDC_STATIC
  ControlKind kind;
  const char* text;
  int x, y, width, height;  // dialog units; combo heights include the list
  uint32_t style;
};

struct DialogTemplate {
  int id;
  const char* caption;
  int width, height;  // dialog units
  const char* fontFace;
  int fontPoints;
  const ControlTemplate* controls;  // in tab order
  int controlCount;
};

// An initial selector item: the control it goes into and its text.
struct InitialItem {
  int controlId;
  const char* text;
};

// The main dialog's template.
const DialogTemplate& MainDialogTemplate();
// The selector items that the template holds, in insertion order.
const InitialItem* MainDialogItems(int& count);
// The template control with `id`; null when there is none.
const ControlTemplate* FindTemplateControl(const DialogTemplate& dialog,
                                           int id);
