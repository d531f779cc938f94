// Tooltip texts of the window's controls.
#include "app/ControlTips.h"

#include <QObject>
#include <QWidget>

namespace {

struct ControlTip {
  const char* id;
  const char* text;
};

constexpr char kCountTip[] =
    "Checked rows. Double click a row, or press Space on it, to check or "
    "uncheck it";

constexpr ControlTip kTips[] = {
    {"IDC_SELECT_ALL", "Check every row of the list"},
    {"IDC_DESELECT_ALL", "Uncheck every row of the list"},
    {"IDC_COUNT", kCountTip},
    {"IDC_FORWARD", "No action"},
};

}  // namespace

void SetControlToolTips(QWidget& dialog) {
  for (const ControlTip& tip : kTips) {
    auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(tip.id));
    if (control) control->setToolTip(QObject::tr(tip.text));
  }
}

QString CountToolTip(const QString& unreadableSummary) {
  return QObject::tr(kCountTip) + unreadableSummary;
}
