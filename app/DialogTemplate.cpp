// The main dialog's template and initial selector items.
#include "app/DialogTemplate.h"

namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
  {IDOK,             "IDOK",             ControlKind::PushButton, "Ok",
   494, 285,  50,  14, CS_TABSTOP | CS_DEFAULT | CS_HIDDEN},
  {IDC_FORWARD,      "IDC_FORWARD",      ControlKind::PushButton, "==>",
   263, 285,  50,  14, CS_TABSTOP},
  {IDC_FILES,        "IDC_FILES",        ControlKind::ReportList, "List1",
     7,  26, 537, 246, CS_BORDER | CS_TABSTOP | CS_SHOWSELALWAYS |
                       CS_MULTISELECT | CS_NOSORTHEADER},
  {IDC_SELECT_ALL,   "IDC_SELECT_ALL",   ControlKind::PushButton, "Select All",
     7, 285,  52,  14, CS_TABSTOP},
  {IDC_DESELECT_ALL, "IDC_DESELECT_ALL", ControlKind::PushButton, "DeSelect All",
    62, 285,  52,  14, CS_TABSTOP},
  {IDC_COUNT,        "IDC_COUNT",        ControlKind::StaticText, "Static",
   200, 285,  29,  14, CS_CENTER | CS_SUNKEN | CS_GROUP},
  {IDC_STATIC,       "",                 ControlKind::StaticText, "Files:",
   162, 288,  34,   8, CS_RIGHT | CS_GROUP},
  {IDC_CATEGORY,     "IDC_CATEGORY",     ControlKind::ComboBox,   "",
    48,   7,  70, 185, CS_EDITABLE | CS_VSCROLL | CS_TABSTOP},
  {IDC_STATIC,       "",                 ControlKind::StaticText, "Category:",
     9,   9,  35,   8, CS_LEFT | CS_GROUP},
  {IDC_ENTRY,        "IDC_ENTRY",        ControlKind::ComboBox,   "",
   163,   7, 140, 273, CS_EDITABLE | CS_VSCROLL | CS_TABSTOP | CS_SORTED},
  {IDC_STATIC,       "",                 ControlKind::StaticText, "Entry:",
   136,   9,  25,   8, CS_LEFT | CS_GROUP},
};

constexpr InitialItem kItems[] = {
  {IDC_CATEGORY, "<all>"},
  {IDC_CATEGORY, "<root>"},
  {IDC_CATEGORY, "crt"},
  {IDC_CATEGORY, "api"},
  {IDC_CATEGORY, "mfc"},
  {IDC_CATEGORY, "lib"},
  {IDC_ENTRY,    "<all>"},
};
// clang-format on

constexpr DialogTemplate kDialog = {
    IDD_TARNLIB_DIALOG,
    "TARN Library Include Files",
    551,
    306,
    "Courier New",
    8,
    kControls,
    static_cast<int>(sizeof kControls / sizeof kControls[0]),
};

}  // namespace

const DialogTemplate& MainDialogTemplate() { return kDialog; }

const InitialItem* MainDialogItems(int& count) {
  count = static_cast<int>(sizeof kItems / sizeof kItems[0]);
  return kItems;
}

const ControlTemplate* FindTemplateControl(const DialogTemplate& dialog,
                                           int id) {
  for (int i = 0; i < dialog.controlCount; ++i) {
    if (dialog.controls[i].id == id) return &dialog.controls[i];
  }
  return nullptr;
}
