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

QString CountToolTip(const QStringList& unreadablePaths, int unreadableCount) {
  QString tip = QObject::tr(kCountTip);
  if (unreadableCount <= 0) return tip;
  tip += QObject::tr("\n\n%n folder(s) or file(s) could not be read:", "",
                     unreadableCount);
  for (const QString& path : unreadablePaths) tip += QStringLiteral("\n") + path;
  if (unreadableCount > unreadablePaths.size()) tip += QStringLiteral("\n...");
  return tip;
}
