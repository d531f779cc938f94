// Tooltip texts of the window's controls.
#include "app/ControlTips.h"

#include <QWidget>

namespace {

struct ControlTip {
  const char* id;
  const char* text;
};

constexpr ControlTip kTips[] = {
    {"IDC_SELECT_ALL", "Check every row of the list"},
    {"IDC_DESELECT_ALL", "Uncheck every row of the list"},
    {"IDC_COUNT",
     "Checked rows. Double click a row, or press Space on it, to check or "
     "uncheck it"},
    {"IDC_FORWARD", "No action"},
};

}  // namespace

void SetControlToolTips(QWidget& dialog) {
  for (const ControlTip& tip : kTips) {
    auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(tip.id));
    if (control) control->setToolTip(QObject::tr(tip.text));
  }
}
