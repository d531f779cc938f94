// Cell drawing of the file list.
#include "app/RowDelegate.h"

#include <QApplication>
#include <QFontMetricsF>

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  cell.state &= ~QStyle::State_HasFocus;
  QStyledItemDelegate::paint(painter, cell, index);
}

bool RowDelegate::IsTextCut(const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  if (cell.text.isEmpty()) return false;
  // A line break (shown as a line separator) ends the one line a cell shows.
  if (cell.text.contains(QChar::LineSeparator) ||
      cell.text.contains(QLatin1Char('\n')))
    return true;
  const QWidget* widget = cell.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QRect textRect =
      style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
  // The style keeps this margin on both sides of an item's text.
  const int margin =
      style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const qreal room = textRect.width() - 2 * margin;
  return QFontMetricsF(cell.font).horizontalAdvance(cell.text) > room;
}

bool RowDelegate::IsOnCheckBox(const QStyleOptionViewItem& option,
                               const QModelIndex& index,
                               const QPoint& point) const {
  if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  return style
      ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, widget)
      .contains(point);
}
