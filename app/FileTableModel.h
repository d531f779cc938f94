// The file list's rows as Qt's item views read them: a table model over the
// dialog model's rows, which it never copies. Cells are shown as library
// text is shown (ShownText); item data and check flags stay out of view.
// The face calls the Begin/End pairs around every change of the rows, so
// the view's selection and current row stay on their rows through a sort.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "catalogue/ReportRows.h"

class FileTableModel : public QAbstractTableModel {
 public:
  // `rows` must outlive the table model.
  FileTableModel(const ReportRows& rows, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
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
};
