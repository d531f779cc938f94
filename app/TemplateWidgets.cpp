// Turning the dialog template into placed, named widgets.
#include "app/TemplateWidgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/DisplayText.h"
#include "app/ReportList.h"

namespace {

// Centre wins when a style carries both flags. Qt::AlignCenter also centres vertically, while the
// other two cases keep the text at the top of its area.
Qt::Alignment LabelAlignment(uint32_t style) {
  if (style & CS_CENTER) return Qt::AlignCenter;
  if (style & CS_RIGHT) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* CreateButton(const ControlTemplate& control, QWidget* parent) {
  auto* button = new QPushButton(ToDisplayText(control.text), parent);
  button->setDefault((control.style & CS_DEFAULT) != 0);
  return button;
}

QWidget* CreateLabel(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(ToDisplayText(control.text), parent);
  label->setAlignment(LabelAlignment(control.style));
  if (control.style & CS_SUNKEN)
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* CreateList(const ControlTemplate& control, QWidget* parent) {
  auto* list = new CReportList(parent);
  list->setTabKeyNavigation(false);  // Tab leaves the list, as in a dialog
  list->setSelectionMode((control.style & CS_MULTISELECT)
                             ? QAbstractItemView::ExtendedSelection
                             : QAbstractItemView::SingleSelection);
  list->setFrameShape((control.style & CS_BORDER) ? QFrame::StyledPanel
                                                  : QFrame::NoFrame);
  return list;
}

QWidget* CreateCombo(const ControlTemplate& control, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // This has to come before the lineEdit() test below: a combo that is not editable has no line
  // edit, so that block is skipped for it.
  combo->setEditable((control.style & CS_EDITABLE) != 0);
  // Typed text is never taken as an item; only a chosen item counts.
  combo->setInsertPolicy(QComboBox::NoInsert);
  if (QLineEdit* edit = combo->lineEdit()) {
    // Nor does typing choose the item of that text: no completion, and
    // leaving the field does not select what was typed.
    combo->setCompleter(nullptr);
    // With a null slot this cuts every connection from the edit's signal to the combo, including
    // any made earlier by other code, so it belongs here, right after the edit is created.
    QObject::disconnect(edit, SIGNAL(editingFinished()), combo, nullptr);
  }
  combo->setDuplicatesEnabled(true);
  // The template's CS_SORTED is not applied: the model alone orders the
  // items, and the combo shows them in that order.
  return combo;
}

// A new ControlKind needs its own case here, because CreateTemplateControls uses the result
// without a null test.
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::PushButton:
      return CreateButton(control, parent);
    case ControlKind::StaticText:
      return CreateLabel(control, parent);
    case ControlKind::ReportList:
      return CreateList(control, parent);
    case ControlKind::ComboBox:
      return CreateCombo(control, parent);
  }
  return nullptr;
}

// A combo's template height includes its drop-down list: the closed combo
// takes its natural height and the rest decides how many items drop down.
void PlaceControl(const ControlTemplate& control, QWidget* widget,
                  const DialogUnits& units) {
  QRect area =
      units.ToPixels(control.x, control.y, control.width, control.height);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // The size hint depends on the font, so the parent must already have the template's font when
    // the combo is created.
    const int closed = combo->sizeHint().height();
    const int item = std::max(1, combo->fontMetrics().height() + 2);
    // With an area 100 pixels high, a closed height of 24 and items of 18, (100 - 24) / 18 gives 4
    // visible items. An area no higher than the closed combo still gives 1.
    combo->setMaxVisibleItems(std::max(1, (area.height() - closed) / item));
    area.setHeight(closed);
  }
  widget->setGeometry(area);
}

// Finds each selector by its object name, so it can run only after the controls have been named.
// An item whose id is not in the template, or whose control is not a combo, is skipped. The item's
// data keeps the original bytes beside the display text.
void AddInitialItems(const DialogTemplate& dialog, QWidget* parent) {
  int count = 0;
  const InitialItem* items = MainDialogItems(count);
  for (int i = 0; i < count; ++i) {
    const ControlTemplate* control =
        FindTemplateControl(dialog, items[i].controlId);
    auto* combo =
        control ? parent->findChild<QComboBox*>(control->name) : nullptr;
    if (combo)
      combo->addItem(ToDisplayText(items[i].text), QByteArray(items[i].text));
  }
}

}  // namespace

// Position and size are rounded separately, so neighbours can be a pixel apart: with baseX 7, x 3
// and width 3 become 5 and 5, ending at 10, while x 6 becomes 11.
QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

QFont TemplateFont(const DialogTemplate& dialog) {
  QFont font(QString::fromLatin1(dialog.fontFace));
  font.setPointSize(dialog.fontPoints);
  // The hint matters only when the named face is not available: it steers Qt's choice of a
  // substitute.
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

DialogUnits UnitsOfFont(const QFont& font) {
  static const QString kLetters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const QFontMetrics metrics(font);
  DialogUnits units;
  // Rounds the average of the 52 letters to the nearest pixel: an advance of 390 gives 390 / 26 =
  // 15, then (15 + 1) / 2 = 8 for an average of 7.5. The lower bound of 1 keeps sizes from
  // collapsing to zero.
  units.baseX = std::max(1, (metrics.horizontalAdvance(kLetters) / 26 + 1) / 2);
  units.baseY = std::max(1, metrics.height());
  return units;
}

DialogUnits CreateTemplateControls(const DialogTemplate& dialog,
                                   QWidget* parent) {
  // The font comes first: the units are measured from it, and the children created below inherit
  // it.
  parent->setFont(TemplateFont(dialog));
  const DialogUnits units = UnitsOfFont(parent->font());
  parent->setFixedSize(units.ToPixelsX(dialog.width),
                       units.ToPixelsY(dialog.height));
  QWidget* previous = nullptr;
  for (int i = 0; i < dialog.controlCount; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    QWidget* widget = CreateControl(control, parent);
    widget->setObjectName(QString::fromLatin1(control.name));
    PlaceControl(control, widget, units);
    const bool tabStop = (control.style & CS_TABSTOP) != 0;
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    widget->setVisible((control.style & CS_HIDDEN) == 0);
    // Links each tab stop to the one before it, passing over controls that are not stops: for a
    // button, a label and a list, the list follows the button.
    if (tabStop && previous) QWidget::setTabOrder(previous, widget);
    if (tabStop) previous = widget;
  }
  AddInitialItems(dialog, parent);
  return units;
}
