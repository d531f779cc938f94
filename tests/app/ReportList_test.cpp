// The file list as a user meets it: sort indicator, tooltips of cut cells,
// Ctrl+C, the row's context menu, the keyboard, the current-row frame and
// the note of an empty list. The list shows a small set of rows through the
// window's table model.
#include "app/ReportList.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "app/FileMenu.h"
#include "catalogue/DialogTexts.h"
#include "app/FileTableModel.h"
#include "catalogue/ListingWriter.h"
#include "tests/support/ReferenceSort.h"

namespace {

struct Cells {
  const char* entry;
  const char* file;
  const char* version;
  const char* writed;
  const char* size;
};

// Row 1 holds the characters a listing must escape; row 2 a code-page-1251
// entry ("Пример") and a UTF-8 file name.
const Cells kRows[] = {
    {"alpha", "a.h", "1.02", "02.01.2020", "100"},
    {"beta\\deep", "tab\there.h", "v\nx\r", "31.12.2019", "9"},
    {"\xCF\xF0\xE8\xEC\xE5\xF0", "\xC3\xBCn\xC3\xAF.h", "", "", "20"},
};

const char kHeader[] = "Entry\tFile\tVersion\tWrited\tSize\n";
const char* const kLines[] = {
    "alpha\ta.h\t1.02\t02.01.2020\t100\n",
    "beta\\deep\ttab\\there.h\tv\\nx\\r\t31.12.2019\t9\n",
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80\t\xC3\xBCn\xC3\xAF."
    "h\t\t\t20"
    "\n",
};

void AddColumns(ReportRows& rows) {
  const char* titles[] = {"Entry", "File", "Version", "Writed", "=", "Size"};
  for (int column = 0; column < 6; ++column) {
    rows.InsertColumn(column, ReportColumn{titles[column],
                                           column == 5 ? REPORT_ALIGN_RIGHT
                                                       : REPORT_ALIGN_LEFT,
                                           0});
  }
}

void AddRow(ReportRows& rows, const Cells& cells) {
  rows.AppendRow(
      {cells.entry, cells.file, cells.version, cells.writed, "", cells.size});
}

QModelIndex Cell(const CReportList& list, int row, int column) {
  return list.model()->index(row, column);
}

QPoint CentreOf(const CReportList& list, int row, int column) {
  return list.visualRect(Cell(list, row, column)).center();
}

void Highlight(CReportList& list, std::initializer_list<int> rows) {
  list.clearSelection();
  for (int row : rows) {
    list.selectionModel()->select(
        Cell(list, row, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

void ClickHeader(CReportList& list, int column) {
  QHeaderView* header = list.horizontalHeader();
  const int x =
      header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(x, header->height() / 2));
}

QStringList Entries(const CReportList& list) {
  QStringList entries;
  for (int row = 0; row < list.model()->rowCount(); ++row)
    entries << Cell(list, row, 0).data().toString();
  return entries;
}

// Sorts by Size, as a header click might: rows 1, 2, 0 of kRows.
int32_t BySize(intptr_t first, intptr_t second, intptr_t context) {
  const auto* rows = reinterpret_cast<const ReportRows*>(context);
  return std::atoi(rows->GetCellText(int(first), 5)) -
         std::atoi(rows->GetCellText(int(second), 5));
}

}  // namespace

class ReportListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_rows = ReportRows();
    AddColumns(m_rows);
    for (const Cells& cells : kRows) AddRow(m_rows, cells);
    m_list = std::make_unique<CReportList>();
    m_table = new FileTableModel(m_rows, m_list.get());
    m_list->setModel(m_table);
    const int widths[] = {150, 130, 90, 90, 30, 80};
    for (int column = 0; column < 6; ++column)
      m_list->setColumnWidth(column, widths[column]);
    m_list->SetExtendedStyle(LIST_EX_GRIDLINES | LIST_EX_FULLROWSELECT);
    m_list->SetCopyFormatter(TsvOf(m_rows));
    m_list->resize(620, 240);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
  }
  void cleanup() { m_list.reset(); }

  void headerShowsOnlyTheIndicatorItsOwnerSets() {
    QHeaderView* header = m_list->horizontalHeader();
    QVERIFY(!header->isSortIndicatorShown());
    m_list->SetSortIndicator(0, true);
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    // Without an owner that sorts, a click reports the column and changes
    // neither the indicator nor the rows.
    QSignalSpy clicks(m_list.get(), &CReportList::columnClicked);
    ClickHeader(*m_list, 1);
    ClickHeader(*m_list, 0);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[0][0].toInt(), 1);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(Entries(*m_list).first(), QString(kRows[0].entry));

    // An owner that sorts on the click sets the indicator it applied.
    connect(m_list.get(), &CReportList::columnClicked, this, [this](int c) {
      SortBySize();
      m_list->SetSortIndicator(c, false);
    });
    ClickHeader(*m_list, 0);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(Entries(*m_list).first(), QString("beta\\deep"));

    // A refill of the rows keeps it, and the user's column widths; -1 hides
    // it.
    m_list->horizontalHeader()->resizeSection(1, 77);
    m_table->BeginReset();
    m_rows.DeleteAllRows();
    AddRow(m_rows, kRows[0]);
    m_table->EndReset();
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(m_list->SortIndicatorColumn(), 0);
    QCOMPARE(m_list->columnWidth(1), 77);
    m_list->SetSortIndicator(-1, true);
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(m_list->SortIndicatorColumn(), -1);
  }

  void cutCellsShowTheirTextAsTooltip() {
    const QByteArray longName(80, 'w');
    m_rows.SetCellText(0, 1, longName.constData());
    m_list->SetListToolTip("/lib/include");
    struct Case {
      int row, column;
      QString tip;
    } cases[] = {
        {0, 1, QString(longName)},  // far wider than its column
        {0, 2, ""},                 // "1.02" fits
        {1, 2, "v\nx\r"},           // only "v" fits on the cell's one line
        {2, 2, ""},                 // empty
    };
    for (const Case& c : cases) {
      QCOMPARE(m_list->ToolTipAt(CentreOf(*m_list, c.row, c.column)), c.tip);
    }
    // Narrowing a column cuts what fitted before.
    QVERIFY(!m_list->IsCellTextCut(0, 3));
    m_list->setColumnWidth(3, 20);
    QVERIFY(m_list->IsCellTextCut(0, 3));

    // Below the rows and over the header: the list's own tooltip.
    const QPoint below(10, m_list->viewport()->height() - 5);
    QCOMPARE(m_list->ToolTipAt(below), QString("/lib/include"));
    const QPoint header(5, m_list->horizontalHeader()->height() / 2);
    QHelpEvent overHeader(
        QEvent::ToolTip, header,
        m_list->horizontalHeader()->viewport()->mapToGlobal(header));
    QApplication::sendEvent(m_list->horizontalHeader()->viewport(),
                            &overHeader);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("/lib/include"));
    QToolTip::hideText();

    // The real tooltip event shows the same text.
    const QPoint at = CentreOf(*m_list, 0, 1);
    QHelpEvent help(QEvent::ToolTip, at, m_list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_list->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString(longName));
    QToolTip::hideText();
  }

  void ctrlCCopiesHighlightedRowsAsListing() {
    QGuiApplication::clipboard()->setText("before");
    Highlight(*m_list, {2, 0});
    m_list->setFocus();
    QTest::keyClick(m_list.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(),
             QByteArray(kHeader) + kLines[0] + kLines[2]);

    // The order is the view's, after a sort too.
    SortBySize();
    Highlight(*m_list, {0, 1, 2});
    QCOMPARE(m_list->CopyText(),
             QByteArray(kHeader) + kLines[1] + kLines[2] + kLines[0]);

    // Nothing highlighted copies nothing.
    m_list->clearSelection();
    QGuiApplication::clipboard()->setText("kept");
    QTest::keyClick(m_list.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
  }

  void copyFormatterGetsTheRowsInViewOrder() {
    std::vector<int> given;
    m_list->SetCopyFormatter([&given](const std::vector<int>& rows) {
      given = rows;
      return QByteArray("formatted");
    });
    Highlight(*m_list, {2, 1});
    QTest::keyClick(m_list.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(given, std::vector<int>({1, 2}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("formatted"));
    m_list->SetCopyFormatter({});
    QCOMPARE(m_list->CopyText(), QByteArray());
  }

  void rowMenuOpensAndCopiesWithoutTouchingRows() {
    std::vector<QUrl> opened;
    m_list->SetUrlOpener([&opened](const QUrl& url) {
      opened.push_back(url);
      return true;
    });
    m_list->SetRowPathResolver([](int row) {
      return row == 2 ? QByteArray("/lib/\xCF\xF0/a b.h")
                      : QByteArray("/lib/alpha/a.h");
    });
    QSignalSpy changes(m_list.get(), &CReportList::rowSelectionChanged);

    std::unique_ptr<QMenu> menu(m_list->CreateRowMenu(2));
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QString::fromUtf8(MENU_OPEN));
    QCOMPARE(actions[1]->text(), QString::fromUtf8(MENU_OPEN_FOLDER));
    QCOMPARE(actions[2]->text(), QString::fromUtf8(MENU_COPY_PATH));
    for (QAction* action : actions) action->trigger();

    QCOMPARE(opened.size(), size_t(2));
    // The bytes of the path survive in the URL, whatever their encoding.
    QCOMPARE(opened[0].toEncoded(), QByteArray("file:///lib/%CF%F0/a%20b.h"));
    QCOMPARE(opened[1].toEncoded(), QByteArray("file:///lib/%CF%F0"));
    // Copy Path names the real file: as text a shell reads back (quoted for
    // the blank, $'...' for the bytes that are not UTF-8), and its exact
    // bytes as a file URL.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("'/lib/'$'\\317\\360''/a b.h'"));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("text/uri-list"),
             QByteArray("file:///lib/%CF%F0/a%20b.h\r\n"));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(m_list->model()->rowCount(), 3);
  }

  // "Open" that nothing can open says so in the window.
  void openFailureIsShown() {
    m_list->SetUrlOpener([](const QUrl&) { return false; });
    m_list->SetRowPathResolver([](int) { return QByteArray("/x/caf\xE9.h"); });
    std::unique_ptr<QMenu> menu(m_list->CreateRowMenu(0));
    menu->actions()[0]->trigger();
    auto* box = m_list->window()->findChild<QMessageBox*>("OpenFailure");
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY2(box->text().contains("'/x/caf'$'\\351''.h'"),
             qPrintable(box->text()));
    box->close();
  }

  void longTooltipsAreWrapped() {
    const struct {
      QString text;
      QStringList lines;
    } cases[] = {
        {"short.h", {"short.h"}},
        {QString(80, 'a'), {QString(80, 'a')}},
        {QString(170, 'b'), {QString(80, 'b'), QString(80, 'b'), QString(10, 'b')}},
        // A separator in a line's second half ends the line after it.
        {QString(60, 'c') + "/" + QString(60, 'd'),
         {QString(60, 'c') + "/", QString(60, 'd')}},
    };
    for (const auto& c : cases) {
      const QString wrapped = WrappedToolTip(c.text);
      QCOMPARE(wrapped.split('\n'), c.lines);
    }
  }

  void rowMenuNeedsARowAndAPath() {
    QVERIFY(!m_list->CreateRowMenu(0));  // no resolver
    m_list->SetRowPathResolver([](int) { return QByteArray(); });
    QVERIFY(!m_list->CreateRowMenu(3));  // no such row
    std::unique_ptr<QMenu> menu(m_list->CreateRowMenu(0));
    QVERIFY(menu);
    for (QAction* action : menu->actions()) QVERIFY(!action->isEnabled());
  }

  void contextMenuKeyOrRightClickPopsUpTheRowMenu() {
    std::vector<int> asked;
    m_list->SetRowPathResolver([&asked](int row) {
      asked.push_back(row);
      return QByteArray("/x/y.h");
    });
    // A right click names the row under the mouse.
    const QPoint at = CentreOf(*m_list, 1, 1);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                            m_list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_list->viewport(), &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 3);
    menu->close();
    // The menu key names the current row.
    m_list->setCurrentIndex(Cell(*m_list, 2, 0));
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                          m_list->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(m_list.get(), &key);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    menu->close();
    QCOMPARE(asked, std::vector<int>({1, 2}));
  }

  void containingFolderOfPaths() {
    struct Case {
      const char* path;
      const char* folder;
    } cases[] = {
        {"/a/b/c.h", "/a/b"},
        {"/c.h", "/"},
        {"c.h", "."},
    };
    for (const Case& c : cases) {
      QCOMPARE(ContainingFolder(c.path), QByteArray(c.folder));
    }
  }

  void spaceTogglesLikeADoubleClick() {
    QSignalSpy toggles(m_list.get(), &CReportList::itemDoubleClicked);
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {},
                       CentreOf(*m_list, 1, 1));
    m_list->setCurrentIndex(Cell(*m_list, 1, 3));
    QTest::keyClick(m_list.get(), Qt::Key_Space);
    QCOMPARE(toggles.size(), 2);
    QCOMPARE(toggles[0][0].toInt(), 1);
    QCOMPARE(toggles[1][0].toInt(), 1);
    // Space leaves the selection alone; Ctrl+Space is not a toggle.
    QVERIFY(m_list->selectionModel()->isRowSelected(1));
    QTest::keyClick(m_list.get(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(toggles.size(), 2);
  }

  void homeAndEndGoToFirstAndLastRow() {
    m_list->setFocus();
    m_list->setCurrentIndex(Cell(*m_list, 1, 2));
    QTest::keyClick(m_list.get(), Qt::Key_End);
    QCOMPARE(m_list->currentIndex(), Cell(*m_list, 2, 2));
    QTest::keyClick(m_list.get(), Qt::Key_Home);
    QCOMPARE(m_list->currentIndex(), Cell(*m_list, 0, 2));
    QTest::keyClick(m_list.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(m_list->SelectedRows(), std::vector<int>({0, 1, 2}));
  }

  void currentRowIsFramedAsAWhole() {
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list.get()));
    m_list->setFocus();
    QTRY_VERIFY(m_list->hasFocus());
    // The style draws focus frames once the keyboard has moved the focus.
    m_list->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    auto pictureWithCurrent = [this](int row, int column) {
      m_list->selectionModel()->setCurrentIndex(Cell(*m_list, row, column),
                                                QItemSelectionModel::NoUpdate);
      return m_list->grab().toImage();
    };
    Highlight(*m_list, {0});
    const QImage cell1 = pictureWithCurrent(1, 1);
    QCOMPARE(pictureWithCurrent(1, 4), cell1);   // the column does not show
    QVERIFY(pictureWithCurrent(2, 1) != cell1);  // the row does
  }

  void emptyListShowsItsNote() {
    const QImage rows = m_list->grab().toImage();
    m_list->SetEmptyNote("No files in this category");
    QCOMPARE(m_list->grab().toImage(), rows);  // not drawn over rows

    m_table->BeginReset();
    m_rows.DeleteAllRows();
    m_table->EndReset();
    const QImage noted = m_list->grab().toImage();
    m_list->SetEmptyNote(QString());
    QVERIFY(m_list->grab().toImage() != noted);
  }

 private:
  // The listing text of the rows, as the window copies it.
  static CReportList::CopyFormatter TsvOf(const ReportRows& rows) {
    return [&rows](const std::vector<int>& positions) {
      return QByteArray::fromStdString(TsvOfRows(rows, positions));
    };
  }

  // Sorts the rows by Size as the window's model would, telling the view.
  void SortBySize() {
    m_table->BeginMove();
    SortByCallback(m_rows, BySize, intptr_t(&m_rows));
    m_table->EndMove(m_rows.LastSortOrder());
  }

  ReportRows m_rows;
  FileTableModel* m_table = nullptr;
  std::unique_ptr<CReportList> m_list;
};

QTEST_MAIN(ReportListTest)
#include "ReportList_test.moc"
