// How the file list draws its cells: as the standard item delegate does, but
// without the focus frame on the current cell, because the list marks its
// current row as a whole (CReportList draws that frame). It also tells
// whether a cell's text is cut at its column's width.
#pragma once

#include <QStyledItemDelegate>

class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // True when the text of `index`, drawn in `option.rect`, does not fit and
  // is shown elided; false for an empty text.
  bool IsTextCut(const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
  // True when `point` lies on the check box drawn in `index`'s cell.
  bool IsOnCheckBox(const QStyleOptionViewItem& option,
                    const QModelIndex& index, const QPoint& point) const;
};
