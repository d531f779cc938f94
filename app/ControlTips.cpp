// Tooltip texts of the window's controls, from the dialog's texts.
#include "app/ControlTips.h"

#include <QWidget>

#include "app/DialogTemplate.h"
#include "catalogue/DialogTexts.h"

void SetControlToolTips(QWidget& dialog) {
  for (const ControlTipText& tip : CONTROL_TIPS) {
    const ControlTemplate* control =
        FindTemplateControl(MainDialogTemplate(), tip.controlId);
    QWidget* widget =
        control ? dialog.findChild<QWidget*>(QString::fromLatin1(control->name))
                : nullptr;
    if (widget) widget->setToolTip(QString::fromUtf8(tip.text));
  }
}
