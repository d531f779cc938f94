// The main dialog driven through its real widgets, found by control id, on
// a small include tree.
#include "app/TarnLibDlg.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <atomic>
#include <memory>

#include "app/ReportList.h"
#include "app/TemplateWidgets.h"
#include "catalogue/DialogTexts.h"
#include "catalogue/ListingWriter.h"
#include "platform/Paths.h"
#include "tests/app/LibraryFixture.h"
#include "tests/support/ScanGate.h"

namespace {

// Finds a control by its object name, at whatever depth it sits in the dialog, and checks its type
// on the way, since findChild matches both. A wrong name or type ends the whole run with qFatal,
// so callers can use the result without a null check.
template <typename Widget>
Widget* Control(QWidget& dialog, const char* id) {
  auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(id));
  if (!widget) qFatal("no control %s", id);
  return widget;
}

// The text a cell of the list shows.
QString Cell(const CReportList& list, int row, int column) {
  return list.model()->index(row, column).data().toString();
}

// An index without a valid parent stands for the top level, which in this table means the number
// of rows.
int RowCount(const CReportList& list) { return list.model()->rowCount(); }

// "Entry/File" of every row, in list order.
QStringList EntryAndFile(const CReportList& list) {
  QStringList rows;
  // The "/" is put between the two cells here. A row with an empty Entry therefore reads
  // "/CrtTop.h", and an entry that holds a backslash keeps it, as in "beta\deep/d.h".
  for (int row = 0; row < RowCount(list); ++row)
    rows << Cell(list, row, 0) + "/" + Cell(list, row, 1);
  return rows;
}

QStringList Column(const CReportList& list, int column) {
  QStringList cells;
  for (int row = 0; row < RowCount(list); ++row) cells << Cell(list, row, column);
  return cells;
}

QStringList Items(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

// Lets the event loop run until the dialog's scan has ended and its rows
// are shown.
void WaitForScan(const CTarnLibDlg& dialog) {
  // The condition is tested before any waiting, so this returns at once when no scan is running;
  // whatever starts the scan must have happened before the call. On a timeout the macro records
  // the failure and leaves this helper, while the calling test goes on with its next line.
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsScanning(), 20000);
}

// Picks item `text` from the combo's drop-down list with the mouse, and
// waits for the scan that the choice starts.
void Pick(QComboBox* combo, const QString& text) {
  // findText matches the whole text and its case by default and gives -1 when no item fits. The
  // check keeps such an index from being clicked.
  const int index = combo->findText(text);
  QVERIFY2(index >= 0, qPrintable(text));
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  // The list needs a layout on screen before visualRect gives a place that can be clicked, so the
  // click waits until the popup is visible.
  QTRY_VERIFY(view->isVisible());
  const QRect cell = view->visualRect(view->model()->index(index, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  // The popup closes as part of taking the choice. Waiting for that first means the scan wait
  // below does not run before the choice has been made.
  QTRY_VERIFY(!view->isVisible());
  // A combo whose window is some other kind of widget gives null here, and then there is no scan
  // to wait for.
  if (auto* dialog = qobject_cast<CTarnLibDlg*>(combo->window()))
    WaitForScan(*dialog);
}

// Clicks the middle of the section, away from the edges where a press would start a resize. With
// the start-up widths 300 and 260 and no scrolling, column 1 is clicked at x = 300 + 260 / 2 =
// 430.
void ClickHeader(CReportList* list, int column) {
  QHeaderView* header = list->horizontalHeader();
  const int x =
      header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(x, header->height() / 2));
}

// Aims at column 1, the File cell, on purpose: a double click there toggles the row once, while
// one on the check box of the "=" cell toggles it twice and leaves the flag as it was.
void DoubleClickRow(CReportList* list, int row) {
  const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The start-up rows of the crt category, sorted by Entry and then File without regard to case: the
// empty entry comes first, a.h stands before B.cpp, and "beta" before "beta\deep". Tests that
// expect an unchanged list compare against this.
const QStringList kCrtRows = {"/CrtTop.h", "alpha/a.h", "alpha/B.cpp",
                              "beta/Beta.h", "beta\\deep/d.h"};

}  // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, so every
// test gets a new include tree and a new dialog. A slot whose name ends in _data fills the table
// for the test of the same name, which then runs once per table row, again with init() and
// cleanup() around each run.
class TarnLibDlgTest : public QObject {
  Q_OBJECT

 private slots:
  // The tree has to exist before the dialog, which scans it from the start. The final wait lets
  // each test begin with the rows shown and no scan running.
  void init() {
    m_library = std::make_unique<LibraryFixture>();
    m_dialog =
        std::make_unique<CTarnLibDlg>(m_library->NativePath().constData());
    // These pointers belong to the dialog's widgets and are looked up anew for each test, because
    // cleanup() destroys the widgets along with the dialog.
    m_list = Control<CReportList>(*m_dialog, "IDC_FILES");
    m_count = Control<QLabel>(*m_dialog, "IDC_COUNT");
    m_category = Control<QComboBox>(*m_dialog, "IDC_CATEGORY");
    m_entry = Control<QComboBox>(*m_dialog, "IDC_ENTRY");
    WaitForScan(*m_dialog);
  }
  void cleanup() {
    // The dialog goes first, so that the tree it was opened on still exists while it closes.
    m_dialog.reset();
    m_library.reset();
  }

  void startUpListsCrtSortedAndChecked() {
    QCOMPARE(m_dialog->windowTitle(), QString("Tarn Library (01.09.2020)"));
    QCOMPARE(m_category->currentText(), QString("crt"));
    QCOMPARE(m_entry->currentText(), QString("<all>"));
    QCOMPARE(Items(*m_entry), QStringList({"<all>", "alpha", "beta"}));
    QCOMPARE(EntryAndFile(*m_list), kCrtRows);
    QCOMPARE(Column(*m_list, 2), QStringList({"", "1.02", "", "2.5", ""}));
    QCOMPARE(Column(*m_list, 3),
             QStringList({"01.05.2021", "02.01.2020", "01.02.2020",
                          "31.12.2019", "15.07.2022"}));
    // The "=" cells have no text: the flag is given through the check state role, which
    // checkBoxesShowAndToggleTheFlags reads.
    QCOMPARE(Column(*m_list, 4), QStringList({"", "", "", "", ""}));
    QCOMPARE(Column(*m_list, 5), QStringList({"9", "100", "80", "1000", "20"}));
    QCOMPARE(m_count->text(), QString("5"));
    QVERIFY(!m_dialog->windowIcon().isNull());
    // The dialog has not been shown here, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the button would appear together with the dialog, and so finds
    // it hidden in its own right.
    QVERIFY(
        !Control<QPushButton>(*m_dialog, "IDOK")->isVisibleTo(m_dialog.get()));
  }

  void columnsCarryTitlesAlignmentsAndWidths() {
    const char* titles[] = {"Entry", "File", "Version", "Writed", "=", "Size"};
    const int widths[] = {300, 260, 90, 90, 30, 80};
    QCOMPARE(m_list->horizontalHeader()->count(), 6);
    for (int column = 0; column < 6; ++column) {
      QCOMPARE(m_list->model()->headerData(column, Qt::Horizontal).toString(),
               QString(titles[column]));
      QCOMPARE(m_list->columnWidth(column), widths[column]);
    }
    const auto sizeAlign =
        m_list->model()->index(0, 5).data(Qt::TextAlignmentRole).toInt();
    // The role's value is a set of flags that may hold a vertical alignment too, so the
    // right-align bit is tested by itself.
    QVERIFY(sizeAlign & Qt::AlignRight);
    QCOMPARE(m_list->GetExtendedStyle(), 0x21u);
  }

  void controlsSitWhereTheTemplatePutsThem() {
    const DialogTemplate& dialog = MainDialogTemplate();
    // Dialog units depend on the font, so the expected pixels are worked out from the font the
    // dialog really has. The check of the family makes sure that it is a fixed-width one.
    const DialogUnits units = UnitsOfFont(m_dialog->font());
    QVERIFY(m_dialog->font().family().contains("Mono") ||
            m_dialog->font().family().contains("Courier"));
    QCOMPARE(m_dialog->size(), units.ToPixels(0, 0, 551, 306).size());
    for (int i = 0; i < dialog.controlCount; ++i) {
      const ControlTemplate& control = dialog.controls[i];
      // Static labels share this one id, so a label cannot be told from the others by it.
      if (control.id == IDC_STATIC) continue;
      QWidget* widget = Control<QWidget>(*m_dialog, control.name);
      const QRect area =
          units.ToPixels(control.x, control.y, control.width, control.height);
      QCOMPARE(widget->pos(), area.topLeft());
      QCOMPARE(widget->width(), area.width());
      // In a Win32 dialog template the height of a combo box takes in its dropped-down list. The
      // closed box is lower than that, so just its position and width are compared.
      if (control.kind != ControlKind::ComboBox) {
        QCOMPARE(widget->height(), area.height());
      }
    }
  }

  // A wheel turned over a selector that does not have the focus changes
  // nothing (no rescan, the check marks stay); a focused one takes it.
  void onlyAFocusedSelectorTakesTheWheel() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // One row is unchecked first so that a rescan would show: it would check all rows again and
    // bring the count from 4 back to 5.
    DoubleClickRow(m_list, 0);
    QCOMPARE(m_count->text(), QString("4"));
    // Sends one wheel notch downwards (-120 in Qt's units) straight to the combo, wherever the
    // real mouse is.
    auto turn = [](QComboBox* combo) {
      const QPoint at = combo->rect().center();
      QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(combo, &wheel);
    };
    m_list->setFocus();
    turn(m_category);
    turn(m_entry);
    QVERIFY(!m_dialog->IsScanning());
    QCOMPARE(m_category->currentText(), QString("crt"));
    QCOMPARE(m_entry->currentText(), QString("<all>"));
    QCOMPARE(m_count->text(), QString("4"));
    m_entry->setFocus();
    QTRY_VERIFY(m_entry->hasFocus());
    turn(m_entry);
    // One notch down from "<all>" is the next item, "alpha".
    QCOMPARE(m_entry->currentText(), QString("alpha"));
  }

  // A template larger than the screen is scaled down as one piece; one
  // that fits keeps its size.
  void aTooSmallScreenScalesTheLayoutDown() {
    const QSize full = m_dialog->size();
    // Fitting into exactly its own size must change nothing; this is the edge between keeping and
    // scaling.
    m_dialog->FitInto(full);
    QCOMPARE(m_dialog->size(), full);
    // The two sides ask for different factors, 0.5 for the width and 0.75 for the height. The
    // smaller one has to apply to both, or the dialog would be too wide or its layout distorted.
    const QSize screen(full.width() / 2, full.height() * 3 / 4);
    m_dialog->FitInto(screen);
    QVERIFY(m_dialog->width() <= screen.width());
    QVERIFY(m_dialog->height() <= screen.height());
    // Two pixels are allowed for rounding down. A larger gap would mean that the layout was scaled
    // by more than the width asked for.
    QVERIFY(m_dialog->width() >= screen.width() - 2);  // no smaller than needed
    for (QWidget* child : m_dialog->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
      // Hidden controls such as OK are left out, as their place does not matter to the user.
      if (!child->isVisibleTo(m_dialog.get())) continue;
      QVERIFY2(m_dialog->rect().contains(child->geometry()),
               qPrintable(child->objectName()));
    }
    // The columns shrink with the list: Entry keeps its share.
    QCOMPARE(m_list->columnWidth(0), qRound(300 * 0.5));
  }

  void tabFollowsTheTemplatesOrder() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    const char* order[] = {"IDC_FILES",    "IDC_SELECT_ALL", "IDC_DESELECT_ALL",
                           "IDC_CATEGORY", "IDC_ENTRY",      "IDC_FORWARD",
                           "IDC_FILES"};  // the hidden OK is passed over
    // The list has the focus when the window opens, so each round checks the present control first
    // and then presses Tab to reach the next. The last round finds the list again, which shows
    // that the order closes into a ring.
    for (const char* id : order) {
      QWidget* focus = QApplication::focusWidget();
      // If the focus is in the line edit inside an editable combo, the combo around it is the
      // widget that carries the control id.
      if (qobject_cast<QLineEdit*>(focus)) focus = focus->parentWidget();
      QCOMPARE(focus->objectName(), QString(id));
      QTest::keyClick(focus, Qt::Key_Tab);
    }
  }

  void enterKeepsTheDialogOpenAndFocusesTheList() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QCOMPARE(QApplication::focusWidget(), m_list);
    // Enter is tried from both selectors and from the list itself. From each, the dialog must stay
    // open and the focus must end on the list.
    for (QWidget* start :
         {static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_entry),
          static_cast<QWidget*>(m_list)}) {
      start->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QVERIFY(m_dialog->isVisible());
      QCOMPARE(QApplication::focusWidget(), m_list);
    }
    QCOMPARE(EntryAndFile(*m_list), kCrtRows);
  }

  void escapeEndsTheDialog() {
    // open() shows the dialog and returns at once, unlike exec(), so the test can go on to press
    // the key and read the result.
    m_dialog->open();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
  }

  void forwardChangesNothing() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // With one flag cleared, a button that rescanned or reset the flags would bring the count back
    // to 5, so the 4 below shows that it did neither.
    DoubleClickRow(m_list, 0);
    QTest::mouseClick(Control<QPushButton>(*m_dialog, "IDC_FORWARD"),
                      Qt::LeftButton);
    QCOMPARE(EntryAndFile(*m_list), kCrtRows);
    QCOMPARE(m_count->text(), QString("4"));
    QVERIFY(m_dialog->isVisible());
  }

  void selectAllAndDeselectAllSetEveryFlag() {
    QTest::mouseClick(Control<QPushButton>(*m_dialog, "IDC_DESELECT_ALL"),
                      Qt::LeftButton);
    QCOMPARE(m_count->text(), QString("0"));
    // The count gives just a total, so each row's flag is read from the model as well.
    for (int row = 0; row < 5; ++row) QVERIFY(!m_dialog->Model().IsChecked(row));
    QTest::mouseClick(Control<QPushButton>(*m_dialog, "IDC_SELECT_ALL"),
                      Qt::LeftButton);
    QCOMPARE(m_count->text(), QString("5"));
    for (int row = 0; row < 5; ++row) QVERIFY(m_dialog->Model().IsChecked(row));
  }

  void doubleClickTogglesOneRow() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    DoubleClickRow(m_list, 2);
    QCOMPARE(m_count->text(), QString("4"));
    QVERIFY(!m_dialog->Model().IsChecked(2));
    DoubleClickRow(m_list, 2);
    QCOMPARE(m_count->text(), QString("5"));
    QVERIFY(m_dialog->Model().IsChecked(2));
    // Below the last row: no row, nothing changes.
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {},
                       QPoint(20, m_list->viewport()->height() - 5));
    QCOMPARE(m_count->text(), QString("5"));
  }

  // Each row's flag is the check box of its "=" cell: a click on it toggles
  // the flag, a double click there toggles it twice, and a click on "="
  // puts the checked rows first, with the arrow.
  void checkBoxesShowAndToggleTheFlags() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // Reads the flag through the view's model, as the view does when it paints the box, and not
    // from the dialog's own model.
    auto box = [this](int row) {
      const QModelIndex cell = m_list->model()->index(row, COLUMN_MARK);
      return m_list->model()->data(cell, Qt::CheckStateRole).toInt();
    };
    // Walks along the middle line of the "=" cell until the list reports a check box, then goes 3
    // pixels further so that the click lands inside the box and not on its edge. (-1, -1) means
    // that no box was found, which the test rules out before it clicks.
    auto boxPoint = [this](int row) {
      const QRect cell =
          m_list->visualRect(m_list->model()->index(row, COLUMN_MARK));
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (m_list->IsOnCheckBox(QPoint(x, cell.center().y())))
          return QPoint(x + 3, cell.center().y());
      return QPoint(-1, -1);
    };
    for (int row = 0; row < 5; ++row) QCOMPARE(box(row), int(Qt::Checked));
    const QPoint at = boxPoint(1);
    QVERIFY(at.x() >= 0);
    QVERIFY(!m_list->IsOnCheckBox(
        m_list->visualRect(m_list->model()->index(1, COLUMN_FILE)).center()));
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_count->text(), QString("4"));
    QCOMPARE(box(1), int(Qt::Unchecked));
    // The box was unchecked by the click before. The double click checks it and unchecks it again,
    // so the count is back at 4 and the box is clear.
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_count->text(), QString("4"));
    QCOMPARE(box(1), int(Qt::Unchecked));
    ClickHeader(m_list, COLUMN_MARK);
    // The four checked rows keep their former order among themselves, and alpha/a.h, unchecked
    // above, moves from row 1 to row 4. Its flag has moved with it, as the next check shows.
    QCOMPARE(EntryAndFile(*m_list),
             QStringList({"/CrtTop.h", "alpha/B.cpp", "beta/Beta.h",
                          "beta\\deep/d.h", "alpha/a.h"}));
    QCOMPARE(box(4), int(Qt::Unchecked));
    QCOMPARE(m_list->horizontalHeader()->sortIndicatorSection(), COLUMN_MARK);
    QCOMPARE(m_list->horizontalHeader()->sortIndicatorOrder(),
             Qt::AscendingOrder);
  }

  void categoryAndEntryChangesRescan() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    Pick(m_category, "api");
    QCOMPARE(Items(*m_entry), QStringList({"<all>", "Net", "zeta"}));
    // A new category chooses its entry itself: api starts on "Net" and not on "<all>", which is
    // why two rows appear here and zeta/z.h waits for the next choice.
    QCOMPARE(m_entry->currentText(), QString("Net"));
    QCOMPARE(EntryAndFile(*m_list), QStringList({"Net/n.cpp", "Net/n.h"}));
    QCOMPARE(m_count->text(), QString("2"));
    Pick(m_entry, "<all>");
    QCOMPARE(EntryAndFile(*m_list),
             QStringList({"Net/n.cpp", "Net/n.h", "zeta/z.h"}));
    QCOMPARE(m_count->text(), QString("3"));
    Pick(m_category, "crt");  // the earlier entry choice is not remembered
    QCOMPARE(m_entry->currentText(), QString("<all>"));
    Pick(m_entry, "beta");
    QCOMPARE(EntryAndFile(*m_list),
             QStringList({"beta/Beta.h", "beta\\deep/d.h"}));
  }

  // The highlighted rows and the current row stay on their files through a
  // header click, in the view and in the model.
  void selectionAndCurrentRowFollowTheirRowsThroughASort() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // Gives the file names of some rows in sorted order, so that lists taken before and after the
    // sort can be compared although the row numbers differ.
    auto files = [this](const std::vector<int>& rows) {
      QStringList names;
      for (int row : rows) names << Cell(*m_list, row, 1);
      names.sort();
      return names;
    };
    m_list->selectionModel()->select(
        m_list->model()->index(0, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_list->selectionModel()->select(
        m_list->model()->index(3, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell without touching the selection, so the current row (d.h, row
    // 4) is not among the highlighted ones and each of the two is followed separately.
    m_list->selectionModel()->setCurrentIndex(m_list->model()->index(4, 2),
                                              QItemSelectionModel::NoUpdate);
    QCOMPARE(files(m_list->SelectedRows()), QStringList({"Beta.h", "CrtTop.h"}));
    // The sizes in the new order are 9, 20, 80, 100 and 1000. The highlighted Beta.h thus goes
    // from row 3 to row 4, CrtTop.h stays at row 0, and the current d.h goes from row 4 to row 1.
    ClickHeader(m_list, 5);  // by size: CrtTop.h, d.h, B.cpp, a.h, Beta.h
    QCOMPARE(files(m_list->SelectedRows()), QStringList({"Beta.h", "CrtTop.h"}));
    // The view and the dialog's model each keep a selection and a current row, and both must agree
    // after the move.
    QCOMPARE(files(m_dialog->Model().HighlightedRows()),
             QStringList({"Beta.h", "CrtTop.h"}));
    QCOMPARE(Cell(*m_list, m_list->currentIndex().row(), 1), QString("d.h"));
    QCOMPARE(m_list->currentIndex().column(), 2);
    QCOMPARE(m_dialog->Model().CurrentRow(), m_list->currentIndex().row());
  }

  void columnWidthsSurviveARescan() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    m_list->horizontalHeader()->resizeSection(0, 123);
    Pick(m_entry, "beta");
    QCOMPARE(m_list->columnWidth(0), 123);
    // The second column was not touched, so its start-up width shows that the rescan does not set
    // widths at all, neither the changed one nor the others.
    QCOMPARE(m_list->columnWidth(1), 260);
  }

  // Typed text, left by Enter or by Tab, selects the item it names (without
  // case, or the first it begins) or gives way to the selected item.
  void typedTextSelectsTheItemItNames_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inEntry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("rows");
    // Every case is run with both keys, which makes ten runs. The selected numbers are positions
    // in the combo: in crt the entries are "<all>" 0, "alpha" 1 and "beta" 2, while crt and api
    // are categories 2 and 3.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
      const QByteArray how = key == Qt::Key_Tab ? " (tab)" : " (enter)";
      QTest::newRow("entry BETA" + how)
          << key << true << "BETA" << 2 << "beta"
          << QStringList({"beta/Beta.h", "beta\\deep/d.h"});
      QTest::newRow("entry completes al" + how)
          << key << true << "al" << 1 << "alpha"
          << QStringList({"alpha/a.h", "alpha/B.cpp"});
      QTest::newRow("entry zzz gives way" + how)
          << key << true << "zzz" << 0 << "<all>" << kCrtRows;
      QTest::newRow("category API" + how)
          << key << false << "API" << 3 << "api"
          << QStringList({"Net/n.cpp", "Net/n.h"});
      QTest::newRow("category nothing gives way" + how)
          << key << false << "qq" << 2 << "crt" << kCrtRows;
    }
  }
  void typedTextSelectsTheItemItNames() {
    QFETCH(int, key);
    QFETCH(bool, inEntry);
    QFETCH(QString, typed);
    QFETCH(int, selected);
    QFETCH(QString, shown);
    QFETCH(QStringList, rows);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QComboBox* combo = inEntry ? m_entry : m_category;
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    // Selecting the old text makes the first typed key replace it; otherwise the keys would be
    // added to what the combo shows.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Both keys take the focus away from the combo, Enter to the list and Tab to the next control,
    // and that is when the typed text is settled. Where it gives way to the selected item and no
    // scan runs, the wait after this returns at once.
    QTRY_VERIFY(!combo->hasFocus());
    WaitForScan(*m_dialog);
    QCOMPARE(combo->currentIndex(), selected);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(EntryAndFile(*m_list), rows);
  }

  void startingOnAChoiceEqualsPickingIt() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    Pick(m_category, "api");
    Pick(m_entry, "zeta");
    // Category 3 is api. This dialog goes straight to the choice, while m_dialog got there through
    // two picks and their scans; the items, rows, count and sort directions must come out the
    // same.
    CTarnLibDlg started(m_library->NativePath().constData(), 3, "zeta");
    WaitForScan(started);
    QCOMPARE(started.m_cbCategory->currentText(), QString("api"));
    QCOMPARE(Items(*started.m_cbEntry), Items(*m_entry));
    QCOMPARE(started.m_cbEntry->currentText(), QString("zeta"));
    QCOMPARE(EntryAndFile(*started.m_lcFiles), EntryAndFile(*m_list));
    QCOMPARE(started.m_stCount->text(), m_count->text());
    // The sort direction of each column is state that scans and sorts change, so the extra scans
    // behind the picked dialog must not leave it different.
    for (int column = 0; column < 6; ++column) {
      QCOMPARE(started.Model().SortStates()[column].nDirection,
               m_dialog->Model().SortStates()[column].nDirection);
    }
  }


  // A folder that cannot be scanned says so in the list, and the run ends
  // as the usage error it is on the command line.
  void folderFaultsShowInTheListAndEndTheRunWithStatus2_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "gone"
                             << ": does not exist";
    QTest::newRow("a file") << "plain.h"
                            << ": is not a folder";
  }
  void folderFaultsShowInTheListAndEndTheRunWithStatus2() {
    QFETCH(QString, relative);
    QFETCH(QString, reason);
    QTemporaryDir top;
    // Opening for writing creates the empty file, and the temporary QFile closes it again at the
    // end of the statement.
    QFile(top.filePath("plain.h")).open(QIODevice::WriteOnly);
    const QString path = top.filePath(relative);
    CTarnLibDlg dialog(QFile::encodeName(path).constData());
    WaitForScan(dialog);
    QCOMPARE(RowCount(*dialog.m_lcFiles), 0);
    // With no rows to show, the list's empty note carries the fault, beginning with the path as it
    // was given.
    QCOMPARE(dialog.m_lcFiles->EmptyNote(), path + reason);
    QCOMPARE(dialog.ExitStatus(), 2);
    QCOMPARE(dialog.m_stCount->text(), QString("0"));
  }

  // While a scan runs the window is shown and answers input, with the busy
  // cursor and the files found so far; a new choice cancels the scan, whose
  // rows never appear.
  void aNewChoiceCancelsTheRunningScan() {
    // The gate is declared before the dialog and so outlives it, since the listing function handed
    // over below works with it. That function is set before any event is handled, and the dialog's
    // first scan already goes through it.
    ScanGate gate;
    CTarnLibDlg dialog(m_library->NativePath().constData());
    // The first scan reports 12,345 files and waits at the closed gate.
    dialog.SetListingFunction(gate.Listing(12345));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_COMPARE(dialog.windowTitle(),
                 QString("Tarn Library (01.09.2020) - Scanning... 12,345 "
                         "files"));
    // The count label shows the plain number, while the title and the note group its digits.
    QCOMPARE(dialog.m_stCount->text(), QString("12345"));
    QCOMPARE(dialog.m_lcFiles->EmptyNote(),
             QString("Scanning... 12,345 files"));
    QVERIFY(dialog.IsScanning());
    // Progress is a number alone: the files found so far are counted, but rows appear when the
    // scan has ended.
    QCOMPARE(RowCount(*dialog.m_lcFiles), 0);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The choice cancels the held scan, which leaves its closed gate; the
    // new scan passes an open one.
    ScanGate open;
    open.Open();
    dialog.SetListingFunction(open.Listing());
    Pick(dialog.m_cbCategory, "api");
    // One arrival at each gate shows that the held scan was not started again and that the choice
    // of category, which also changes the entry, started a single new scan.
    QCOMPARE(gate.Arrivals(), 1);
    QCOMPARE(open.Arrivals(), 1);
    QCOMPARE(EntryAndFile(*dialog.m_lcFiles),
             QStringList({"Net/n.cpp", "Net/n.h"}));
    QCOMPARE(dialog.m_stCount->text(), QString("2"));
    QCOMPARE(dialog.windowTitle(), QString("Tarn Library (01.09.2020)"));
    QVERIFY(!QApplication::overrideCursor());
  }

  // Unreadable folders and files keep their rows; the title counts them and
  // the count's tooltip names them, and a clean rescan takes both away.
  void unreadableItemsAreCountedInTheWindow() {
    // The listing function runs outside the window's thread, which goes on answering input during
    // a scan, so the counter is atomic. It stands before the dialog because the function refers to
    // it for as long as the dialog may scan.
    std::atomic<int> calls{0};
    CTarnLibDlg dialog(m_library->NativePath().constData());
    dialog.SetListingFunction(
        [&](const CatalogueQuery& query, ListingControl* control) {
          CatalogueListing scan = ListInWalkOrder(query, control);
          // Just the first scan gets the two problems, added to an otherwise normal listing, so
          // its rows stay. The rescan that Pick starts further down reports none.
          if (calls++ == 0) {
            scan.problems.push_back({"/lib/crt/locked", EACCES});
            scan.problems.push_back({"/lib/crt/alpha/gone.h", EIO});
          }
          return scan;
        });
    QTRY_VERIFY(!dialog.IsScanning());
    QCOMPARE(dialog.windowTitle(),
             QString("Tarn Library (01.09.2020) - 2 unreadable"));
    const QString tip = dialog.m_stCount->toolTip();
    // The text after the path is the system's message for EACCES.
    QVERIFY2(tip.contains("/lib/crt/locked: Permission denied"), qPrintable(tip));
    QVERIFY2(tip.contains("/lib/crt/alpha/gone.h"), qPrintable(tip));
    QVERIFY(RowCount(*dialog.m_lcFiles) > 0);
    Pick(dialog.m_cbEntry, "alpha");
    QTRY_VERIFY(!dialog.IsScanning());
    QCOMPARE(dialog.windowTitle(), QString("Tarn Library (01.09.2020)"));
    QVERIFY(!dialog.m_stCount->toolTip().contains("could not be read"));
  }

  // (That a cancelled scan's rows never arrive is the model's rule, checked
  // with the model.)
  void cancellingAScanLeavesTheListEmptyAndTheCursorNormal() {
    ScanGate gate;
    CTarnLibDlg dialog(m_library->NativePath().constData());
    dialog.SetListingFunction(gate.Listing());
    // The scan has to be held at the gate before it is cancelled; otherwise the test might cancel
    // one that had not yet begun its listing.
    QTRY_COMPARE(gate.Arrivals(), 1);
    QVERIFY(QApplication::overrideCursor());
    dialog.CancelScan();
    // No events are handled between CancelScan() and these checks, so the state, cursor, note and
    // title must all be back to normal when the call returns.
    QVERIFY(!dialog.IsScanning());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(RowCount(*dialog.m_lcFiles), 0);
    QCOMPARE(dialog.m_lcFiles->EmptyNote(), QString());
    QCOMPARE(dialog.windowTitle(), QString("Tarn Library (01.09.2020)"));
  }

  // The header shows the last sort and the direction it just applied; a
  // scan leaves Entry ascending.
  void sortIndicatorFollowsEverySort() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QHeaderView* header = m_list->horizontalHeader();
    auto expect = [&](int column, bool ascending) {
      QVERIFY(header->isSortIndicatorShown());
      QCOMPARE(header->sortIndicatorSection(), column);
      QCOMPARE(header->sortIndicatorOrder(),
               ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    };
    expect(0, true);
    const struct {
      int column;
      bool ascending;
    } clicks[] = {{0, false}, {5, true}, {5, false}, {1, true}, {0, true}};
    for (const auto& click : clicks) {
      ClickHeader(m_list, click.column);
      expect(click.column, click.ascending);
    }
    // Leaves the arrow on Size, so that the rescan after it has something to put back to Entry
    // ascending.
    ClickHeader(m_list, 5);
    Pick(m_entry, "beta");
    expect(0, true);
  }

  // Ctrl+C copies the highlighted rows in view order as the command line
  // lists them: its header, then one line per row, tabs escaped.
  void copyGivesTheListingOfTheHighlightedRows() {
    LibraryFixture tree;
    // The empty file with a tab in its name gives the row that needs escaping. The numbers are
    // year, month and day, listed as 04.03.2021, and the size is 0.
    tree.Write("crt/alpha/tab\there.h", "", 2021, 3, 4);
    CTarnLibDlg dialog(tree.NativePath().constData());
    WaitForScan(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CReportList* list = dialog.m_lcFiles;
    // The expected text is built from the same tree without the dialog, by the catalogue and the
    // TSV writer, so it does not depend on what the list copies.
    CatalogueQuery query;
    query.includeDir = tree.NativePath().toStdString();
    const Catalogue listed = ListCatalogue(query);
    ListingWriter writer(ListingFormat::TSV);
    std::string listing;
    writer.AppendHeader(listing);
    for (int row = 0; row < listed.RowCount(); ++row)
      writer.AppendRow(listing, ListingRowOf(listed.Rows(), row));
    const QStringList lines = QString::fromStdString(listing).split('\n');
    QVERIFY(lines.contains("alpha\ttab\\there.h\t\t04.03.2021\t0"));

    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(listing));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(3, 1)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualRect(list->model()->index(1, 1)).center());
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringList({lines[0], lines[2], lines[4], ""}).join('\n'));
  }

  void spaceTogglesTheCurrentRowAsDoubleClickDoes() {
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    m_list->setCurrentIndex(m_list->model()->index(2, 0));
    QTest::keyClick(m_list, Qt::Key_Space);
    QVERIFY(!m_dialog->Model().IsChecked(2));
    QCOMPARE(m_count->text(), QString("4"));
    DoubleClickRow(m_list, 2);
    QVERIFY(m_dialog->Model().IsChecked(2));
    QCOMPARE(m_count->text(), QString("5"));
    // The double click has made row 2 the current one again, so Space acts on the same row: the
    // count goes 5, 4, 5, 4 in all.
    QTest::keyClick(m_list, Qt::Key_Space);
    QCOMPARE(m_count->text(), QString("4"));
  }

  // Every row's menu names a file that exists, in each kind of category.
  void copyPathGivesTheRowsFile_data() {
    QTest::addColumn<QString>("category");
    QTest::newRow("crt") << "crt";
    QTest::newRow("root") << "<root>";
    QTest::newRow("all") << "<all>";
  }
  void copyPathGivesTheRowsFile() {
    QFETCH(QString, category);
    Pick(m_category, category);
    QVERIFY(RowCount(*m_list) > 0);
    for (int row = 0; row < RowCount(*m_list); ++row) {
      // The caller owns the menu, so each round deletes it at its end.
      QMenu* menu = m_list->CreateRowMenu(row);
      QVERIFY(menu);
      for (QAction* action : menu->actions()) {
        if (action->text() == MENU_COPY_PATH) action->trigger();
      }
      const QString path = QGuiApplication::clipboard()->text();
      // The clipboard holds the path as text for a shell, which equals the bare path as long as no
      // character needs quoting. The fixture's paths have to stay of that kind for this check to
      // find the file.
      QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
      QVERIFY(path.startsWith(m_library->Path() + "/"));
      QCOMPARE(QFileInfo(path).fileName(),
               Cell(*m_list, row, 1));
      delete menu;
    }
  }

  // Each control shows the tooltip of the dialog's texts, the count with
  // what the last scan could not read.
  void listAndControlsExplainThemselves() {
    // Two pixels above the bottom edge is below the last row, where the list gives its own tooltip
    // and not that of a cell.
    QCOMPARE(m_list->ToolTipAt(QPoint(5, m_list->viewport()->height() - 2)),
             "Include folder: " + m_library->Path());
    for (const ControlTipText& tip : CONTROL_TIPS) {
      // The texts are keyed by numeric control id, while the widgets are found by name; the
      // template links the two.
      const char* id = FindTemplateControl(MainDialogTemplate(), tip.controlId)->name;
      const QString expected =
          tip.controlId == IDC_COUNT
              ? QString::fromStdString(CountTipText(m_dialog->Model().UnreadableText()))
              : QString::fromUtf8(tip.text);
      QCOMPARE(Control<QWidget>(*m_dialog, id)->toolTip(), expected);
    }
  }

  // The folder is taken when the window opens and held: closing deletes
  // arj32.exe (a regular file only) from that very folder, even when it was
  // renamed meanwhile and a new folder took its old name.
  void closingDeletesArj32FromTheProgramFolder_data() {
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<bool>("movedAway");
    QTest::newRow("file") << false << QString() << false;
    QTest::newRow("folder of that name is kept") << true << QString() << false;
    // A "\" is part of the folder's name: p/q/arj32.exe is not ours.
    QTest::newRow("folder named p\\q") << false << QString("p\\q") << false;
    QTest::newRow("renamed while open, its old name reused")
        << false << QString("w/real") << true;
  }
  void closingDeletesArj32FromTheProgramFolder() {
    QFETCH(bool, isFolder);
    QFETCH(QString, sub);
    QFETCH(bool, movedAway);
    QTemporaryDir top;
    QDir(top.path()).mkpath("p/q");
    // This file is present in every run. In the "p\q" run it is the one that would be deleted if
    // the backslash were taken as a separator.
    QFile(top.filePath("p/q/arj32.exe")).open(QIODevice::WriteOnly);
    const QString takenPath = sub.isEmpty() ? top.path() : top.filePath(sub);
    QVERIFY(QDir().mkpath(takenPath));
    for (const char* name : {"arj32.exe", "arj32.txt"}) {
      // Comparing with a QLatin1String compares the characters, not the two pointers. In this run
      // a folder takes the place of the file arj32.exe.
      if (isFolder && name == QLatin1String("arj32.exe")) {
        QVERIFY(QDir(takenPath).mkdir(name));
        continue;
      }
      QFile file(QDir(takenPath).filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // As the constructor takes the program's folder.
    m_dialog->m_archiverCleanup.emplace(QFile::encodeName(takenPath).toStdString());
    QDir programDir(takenPath);
    if (movedAway) {
      // From here programDir points to the held folder under its new name, while takenPath names
      // the new folder that has taken the old one's place.
      programDir.setPath(top.filePath("w/moved"));
      QVERIFY(QDir().rename(takenPath, programDir.path()));
      QVERIFY(QDir().mkpath(takenPath));
      QFile impostor(QDir(takenPath).filePath("arj32.exe"));
      QVERIFY(impostor.open(QIODevice::WriteOnly));
    }
    // Destroying the dialog sets off the deletion. cleanup() then finds the pointer already empty,
    // and resetting it again does nothing.
    m_dialog.reset();
    // exists() is true for folders as well, so arj32.exe must still be there in exactly the run
    // where it is a folder.
    QCOMPARE(QFile::exists(programDir.filePath("arj32.exe")), isFolder);
    QVERIFY(QFile::exists(programDir.filePath("arj32.txt")));
    if (!sub.isEmpty()) QVERIFY(QFile::exists(top.filePath("p/q/arj32.exe")));
    // The file in the new folder bears the right path but is not in the folder that was held, so
    // it must survive.
    if (movedAway) QVERIFY(QFile::exists(QDir(takenPath).filePath("arj32.exe")));
  }

  // The folder comes from the program's real path, however long, with no
  // separator mapping; only closing the window deletes anything there.
  void programFolderIsTheRealOne() {
    QCOMPARE(QString::fromStdString(m_dialog->m_szModuleDir),
             QCoreApplication::applicationDirPath());
  }

  // The include folder is taken as given: a "\" is part of a folder name.
  void includeFolderKeepsItsBackslash() {
    QTemporaryDir top;
    QDir(top.path()).mkpath("x\\y");
    // Both folders exist, each with its own StdTarn.h. If the backslash were turned into a
    // separator, the dialog would open the wrong one and list "other", not just fail to find a
    // folder.
    QDir(top.path()).mkpath("x/y");
    QFile inside(top.filePath("x\\y/StdTarn.h"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("#include \"crt\\inside\\a.h\"\n");
    // Closing writes the buffered text out, so that the dialog reads a complete file.
    inside.close();
    QFile other(top.filePath("x/y/StdTarn.h"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("#include \"crt\\other\\a.h\"\n");
    other.close();
    CTarnLibDlg dialog(QFile::encodeName(top.filePath("x\\y")).constData());
    WaitForScan(dialog);  // the entry items are read behind the window
    // The entry comes from the include line of StdTarn.h: "crt\inside\a.h" gives "inside" under
    // the category crt.
    QCOMPARE(Items(*dialog.m_cbEntry), QStringList({"<all>", "inside"}));
  }

 private:
  // Declared before the dialog, so that members destroyed in reverse order also end the dialog
  // before its tree.
  std::unique_ptr<LibraryFixture> m_library;
  std::unique_ptr<CTarnLibDlg> m_dialog;
  // This and the three pointers after it do not own their widgets and are valid from init() to
  // cleanup(). They refer to m_dialog, so tests that open a dialog of their own reach its controls
  // through that dialog's members.
  CReportList* m_list = nullptr;
  QLabel* m_count = nullptr;
  QComboBox* m_category = nullptr;
  QComboBox* m_entry = nullptr;
};

// Supplies main() with a QApplication for the widgets. The class is declared in a .cpp file, so
// the meta-object code for its Q_OBJECT has to be included after it.
QTEST_MAIN(TarnLibDlgTest)
#include "TarnLibDlg_test.moc"
