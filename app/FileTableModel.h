// The file list's rows as Qt's item views read them: a table model over the
// dialog model's rows, which it never copies. Cells are shown as library
// text is shown (ShownText); each row's check flag is the check box of its
// "=" cell, and a click on that box asks the owner to toggle it.
// The face calls the Begin/End pairs around every change of the rows, so
// the view's selection and current row stay on their rows through a sort.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "catalogue/ReportRows.h"

class FileTableModel : public QAbstractTableModel {
 public:
  // `rows` must outlive the table model.
  FileTableModel(const ReportRows& rows, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A check box click: the owner's toggle decides, the flags stay as the
  // rows hold them until MarksChanged.
  bool setData(const QModelIndex& index, const QVariant& value,
               int role) override;

  // Called with the row of a clicked check box.
  void SetMarkToggle(std::function<void(int row)> toggle);
  // The rows' check flags changed: the check boxes are drawn again.
  void MarksChanged();
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

  // The rows are replaced as a whole.
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  // The rows are reordered: `order` gives each new position's old row.
  void BeginMove() { emit layoutAboutToBeChanged(); }
  void EndMove(const std::vector<int>& order);

 private:
  QVariant Alignment(int column) const;

  const ReportRows& m_rows;
  std::function<void(int row)> m_toggle;
};
