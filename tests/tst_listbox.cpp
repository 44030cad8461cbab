#include "listbox.h"
#include "pick.h"
#include "runtimeerror.h"
#include "screenreadback.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

enum class Gesture { Click, CtrlClick, RightClick, DoubleClick, ClickBelowRows };
Q_DECLARE_METATYPE(Gesture)

namespace {

// Counts the paint events a widget receives while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *widget, int &count)
        : paints(count)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    int &paints;
};

} // namespace

// The ways to select a row besides an assignment of ListIndex: the pupil's,
// an assistive technology's through Qt's accessibility interface, and Qt's
// own public calls on the view and its selection model.
enum class Selecting {
    MouseClick,
    KeyDown,
    AccessibleToggleOnRow,
    AccessibleTableSelectRow,
    ViewSetCurrentIndex,
    SelectionModelSelect,
};
Q_DECLARE_METATYPE(Selecting)

enum class Unselecting { ViewClearSelection, SelectionModelDeselect, SelectionModelClear };
Q_DECLARE_METATYPE(Unselecting)

// The list's own rules: what raises its click event, what the pupil's input
// may and may not do to the pick, and how a sorted list orders its rows.
class TestListBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void assigningRaisesClickInsideTheAssignment();
    void assigningOutOfRangeIsAnError();
    void rowReadOutOfRangeIsAnError();
    void sortedInsertionIsByCodePoint();
    void clearRemovesRowsWithoutClick();
    void mousePicksOnlyRows_data();
    void mousePicksOnlyRows();
    void keysMoveThePick_data();
    void keysMoveThePick();
    void focusAloneChangesNothing();
    void pickStaysHighlightedWithoutTheKeyboard_data();
    void pickStaysHighlightedWithoutTheKeyboard();
    void activationRepaintsOnlyWhereColoursDiffer_data();
    void activationRepaintsOnlyWhereColoursDiffer();
    void everyWayOfSelectingIsAPick_data();
    void everyWayOfSelectingIsAPick();
    void nothingUnpicksBehindTheClick_data();
    void nothingUnpicksBehindTheClick();
    void hiddenListTakesNoPick();
    void rowsShowWhenTheListShows_data();
    void rowsShowWhenTheListShows();

private:
    // Wired as the window wires it: a pupil's pick becomes an assignment.
    ListBox *makeList(const QStringList &rows);

    QWidget *host = nullptr;
    int clicks = 0;
};

void TestListBox::init()
{
    host = new QWidget;
    host->resize(200, 200);
    clicks = 0;
}

void TestListBox::cleanup()
{
    delete host;
}

ListBox *TestListBox::makeList(const QStringList &rows)
{
    auto *list = new ListBox(false, host);
    list->setGeometry(0, 0, 160, 100);
    for (const QString &row : rows)
        list->AddItem(row);
    list->setClickHandler([this] { ++clicks; });
    connect(list, &ListBox::pupilPicked, list, [list](int row) { list->setListIndex(qint16(row)); });
    host->show();
    if (!QTest::qWaitForWindowExposed(host))
        qFatal("window not exposed");
    return list;
}

void TestListBox::assigningRaisesClickInsideTheAssignment()
{
    ListBox *list = makeList({QStringLiteral("а"), QStringLiteral("б")});
    qint16 seenInside = -2;
    list->setClickHandler([&] {
        ++clicks;
        seenInside = list->ListIndex();
    });

    list->setListIndex(1);
    QCOMPARE(clicks, 1);
    QCOMPARE(seenInside, qint16(1));
    QCOMPARE(rowsDrawnSelected(list), QList<int>{1});

    list->setListIndex(-1);
    QCOMPARE(clicks, 2);
    QCOMPARE(seenInside, qint16(-1));
    QVERIFY(rowsDrawnSelected(list).isEmpty());

    // The handler's error reaches whoever made the assignment.
    list->setClickHandler([] { throw RuntimeError::overflow(); });
    QVERIFY_THROWS_EXCEPTION(RuntimeError, list->setListIndex(0));
}

void TestListBox::assigningOutOfRangeIsAnError()
{
    ListBox *list = makeList({QStringLiteral("а"), QStringLiteral("б")});
    for (const qint16 row : {qint16(2), qint16(-2), qint16(32767)}) {
        try {
            list->setListIndex(row);
            QFAIL("no error for an out-of-range row");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 380);
        }
    }
    QCOMPARE(clicks, 0);
    QCOMPARE(list->ListIndex(), qint16(-1));
}

void TestListBox::rowReadOutOfRangeIsAnError()
{
    ListBox *list = makeList({QStringLiteral("ред ")});
    QCOMPARE(list->List(0), QStringLiteral("ред "));
    for (const qint16 row : {qint16(1), qint16(-1)}) {
        try {
            list->List(row);
            QFAIL("no error for an out-of-range row");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 381);
        }
    }
}

void TestListBox::sortedInsertionIsByCodePoint()
{
    ListBox sorted(true, host);
    // A Bulgarian collation would put "Я" last and "ъ" after "а"; code points
    // put capitals first. Latin sorts before Cyrillic.
    for (const char16_t *row : {u"ъ", u"а -02", u"Я", u"а -01", u"p-n", u"а"})
        sorted.AddItem(QString::fromUtf16(row));
    QStringList rows;
    for (int i = 0; i < sorted.ListCount(); ++i)
        rows << sorted.List(qint16(i));
    QCOMPARE(rows, (QStringList{u"p-n"_s, u"Я"_s, u"а"_s, u"а -01"_s, u"а -02"_s, u"ъ"_s}));
    QVERIFY(sorted.Sorted());

    ListBox unsorted(false, host);
    for (const char16_t *row : {u"в", u"а"})
        unsorted.AddItem(QString::fromUtf16(row));
    QCOMPARE(unsorted.List(0), QStringLiteral("в"));
}

void TestListBox::clearRemovesRowsWithoutClick()
{
    ListBox *list = makeList({QStringLiteral("а"), QStringLiteral("б")});
    list->setListIndex(1);
    clicks = 0;
    list->Clear();
    QCOMPARE(list->ListCount(), qint16(0));
    QCOMPARE(list->ListIndex(), qint16(-1));
    QCOMPARE(clicks, 0);
}

void TestListBox::mousePicksOnlyRows_data()
{
    QTest::addColumn<int>("pickedFirst");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedClicks");
    QTest::newRow("click_on_row_picks_it") << -1 << Gesture::Click << 2 << 2 << 1;
    QTest::newRow("click_below_rows_keeps_pick") << 1 << Gesture::ClickBelowRows << -1 << 1 << 0;
    QTest::newRow("ctrl_click_on_picked_row_keeps_it") << 1 << Gesture::CtrlClick << 1 << 1 << 1;
    QTest::newRow("right_click_picks_nothing") << 0 << Gesture::RightClick << 2 << 0 << 0;
    // Each press on a row is a pick, even of the row already picked.
    QTest::newRow("double_click_picks") << -1 << Gesture::DoubleClick << 1 << 1 << 2;
}

void TestListBox::mousePicksOnlyRows()
{
    QFETCH(int, pickedFirst);
    QFETCH(Gesture, gesture);
    QFETCH(int, row);
    QFETCH(int, expected);
    QFETCH(int, expectedClicks);
    ListBox *list = makeList({QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")});
    if (pickedFirst >= 0)
        pick(list, pickedFirst);
    clicks = 0;

    QWidget *viewport = list->viewport();
    switch (gesture) {
    case Gesture::Click:
        pick(list, row);
        break;
    case Gesture::CtrlClick:
        pick(list, row, Qt::ControlModifier);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(viewport, Qt::RightButton, {}, rowRect(list, row).center());
        break;
    case Gesture::DoubleClick: {
        // As the platform delivers it: a click, then a second press as a double click.
        const QPoint at = rowRect(list, row).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        break;
    }
    case Gesture::ClickBelowRows:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 3));
        break;
    default:
        QFAIL("a gesture without a way to make it");
    }

    QCOMPARE(int(list->ListIndex()), expected);
    QCOMPARE(rowsDrawnSelected(list).size(), expected < 0 ? 0 : 1);
    QCOMPARE(clicks, expectedClicks);
}

void TestListBox::keysMoveThePick_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("picks");
    using K = Qt::Key;
    QTest::newRow("first_down_picks_row_0") << QList<int>{K::Key_Down} << QList<int>{0};
    QTest::newRow("first_up_picks_row_0") << QList<int>{K::Key_Up} << QList<int>{0};
    QTest::newRow("down_down_up") << QList<int>{K::Key_Down, K::Key_Down, K::Key_Up} << QList<int>{0, 1, 0};
    QTest::newRow("end_then_down_stays") << QList<int>{K::Key_End, K::Key_Down} << QList<int>{11, 11};
    QTest::newRow("end_home") << QList<int>{K::Key_End, K::Key_Home} << QList<int>{11, 0};
    // The list has the kind list's size and font: 99 pixels high, of which
    // five rows of Times New Roman 12 points show whole. A page moves by the
    // rows in view less one, so that the row picked last stays in sight.
    QTest::newRow("page_down_by_four_rows_to_the_end")
        << QList<int>{K::Key_Home, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown} << QList<int>{0, 4, 8, 11};
    QTest::newRow("page_up_by_four_rows_to_the_top")
        << QList<int>{K::Key_End, K::Key_PageUp, K::Key_PageUp, K::Key_PageUp} << QList<int>{11, 7, 3, 0};
    QTest::newRow("first_page_down_picks_row_0") << QList<int>{K::Key_PageDown} << QList<int>{0};
    QTest::newRow("letter_jumps_to_row") << QList<int>{int(0x0442)} << QList<int>{7};
    QTest::newRow("enter_and_escape_do_nothing") << QList<int>{K::Key_Return, K::Key_Escape} << QList<int>{-1, -1};
}

void TestListBox::keysMoveThePick()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, picks);
    ListBox *list = makeList({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s, u"е"_s, u"ж"_s, u"тиристор"_s,
                              u"и"_s, u"й"_s, u"к"_s, u"л"_s});
    // The kind list's size, and the window's font (Liberation Serif is Times
    // New Roman's metric twin).
    list->setGeometry(0, 0, 161, 99);
    list->setFont(QFont(u"Liberation Serif"_s, 12));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    for (int i = 0; i < keys.size(); ++i) {
        const int clicksBefore = clicks;
        if (keys[i] >= 0x0400 && keys[i] <= 0xffff) {
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(keys[i])));
            QApplication::sendEvent(list, &typed);
        } else
            QTest::keyClick(list, Qt::Key(keys[i]));
        QCOMPARE(int(list->ListIndex()), picks[i]);
        if (picks[i] >= 0)
            QVERIFY(list->viewport()->rect().contains(rowRect(list, picks[i])));
        if (picks[i] != -1 && (i == 0 || picks[i] != picks[i - 1]))
            QCOMPARE(clicks, clicksBefore + 1);
        else
            QCOMPARE(clicks, clicksBefore);
    }
}

void TestListBox::focusAloneChangesNothing()
{
    ListBox *list = makeList({QStringLiteral("а"), QStringLiteral("б")});
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->ListIndex(), qint16(-1));
    QVERIFY(rowsDrawnSelected(list).isEmpty());
    QCOMPARE(clicks, 0);
}

void TestListBox::pickStaysHighlightedWithoutTheKeyboard_data()
{
    QTest::addColumn<bool>("paletteBeforeTheList");
    QTest::newRow("platform_palette_from_the_start") << true;
    QTest::newRow("platform_palette_changed_later") << false;
}

// Windows' palette draws a row picked in a list without the keyboard pale
// grey on white; the pupil must still see both picks after pressing a button.
void TestListBox::pickStaysHighlightedWithoutTheKeyboard()
{
    if (!screenCanBeRead())
        QSKIP("the screen cannot be read back here");
    QFETCH(bool, paletteBeforeTheList);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    QPalette windowsLike = original;
    windowsLike.setColor(QPalette::Inactive, QPalette::Highlight, QColor(242, 242, 242));
    windowsLike.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    const QColor highlight = windowsLike.color(QPalette::Active, QPalette::Highlight);
    QVERIFY(highlight != QColor(242, 242, 242));
    if (paletteBeforeTheList) {
        // As on Windows, where the platform gives its palette before any window is made.
        QApplication::setPalette(windowsLike);
        delete host;
        host = new QWidget;
        host->resize(200, 200);
    }

    ListBox *list = makeList({u"а"_s, u"б"_s, u"в"_s});
    auto *button = new QWidget(host);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(0, 110, 50, 20);
    button->show();
    if (!paletteBeforeTheList)
        QApplication::setPalette(windowsLike);
    list->setFocus();
    pick(list, 1);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QVERIFY(!list->hasFocus());

    // Most of the row on screen, all but its text, is in the highlight colour.
    const QRect row(list->viewport()->mapTo(host, rowRect(list, 1).topLeft()), rowRect(list, 1).size());
    const auto highlightedShare = [&] {
        const QImage shown = host->screen()->grabWindow(host->winId(), row.x(), row.y(), row.width(),
                                                        row.height()).toImage();
        return shareInColour(shown, highlight);
    };
    QTRY_VERIFY2(highlightedShare() > 0.5, qPrintable(u"%1 of the row highlighted"_s.arg(highlightedShare())));
}

void TestListBox::activationRepaintsOnlyWhereColoursDiffer_data()
{
    QTest::addColumn<bool>("inactiveColoursDiffer");
    QTest::addColumn<bool>("repainted");
    QTest::newRow("same_colours_active_and_inactive") << false << false;
    QTest::newRow("inactive_background_of_its_own") << true << true;
}

// When the window loses or gains the keyboard, the list must be drawn again
// only if that changes its colours.
void TestListBox::activationRepaintsOnlyWhereColoursDiffer()
{
    QFETCH(bool, inactiveColoursDiffer);
    QFETCH(bool, repainted);
    ListBox *list = makeList({QStringLiteral("а"), QStringLiteral("б")});
    QPalette colours = list->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        colours.setBrush(QPalette::Inactive, QPalette::ColorRole(role),
                         colours.brush(QPalette::Active, QPalette::ColorRole(role)));
    if (inactiveColoursDiffer)
        colours.setColor(QPalette::Inactive, QPalette::Base, Qt::gray);
    list->setPalette(colours);
    list->setListIndex(1);
    QCoreApplication::processEvents();

    int paints = 0;
    PaintCounter counter(list->viewport(), paints);
    for (const QEvent::Type change : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent event(change);
        QApplication::sendEvent(list->viewport(), &event);
        QCoreApplication::processEvents();
    }
    QCOMPARE(paints > 0, repainted);
}

namespace {

QAccessibleTableInterface *accessibleTable(ListBox *list)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
    return table ? table->tableInterface() : nullptr;
}

void toggleAccessibleRow(ListBox *list, int row)
{
    QVERIFY(accessibleTable(list));
    QAccessibleInterface *cell = accessibleTable(list)->cellAt(row, 0);
    QVERIFY(cell && cell->actionInterface());
    QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

} // namespace

void TestListBox::everyWayOfSelectingIsAPick_data()
{
    QTest::addColumn<Selecting>("way");
    QTest::newRow("mouse_click") << Selecting::MouseClick;
    QTest::newRow("down_key") << Selecting::KeyDown;
    QTest::newRow("accessible_toggle_on_row") << Selecting::AccessibleToggleOnRow;
    QTest::newRow("accessible_table_select_row") << Selecting::AccessibleTableSelectRow;
    QTest::newRow("view_set_current_index") << Selecting::ViewSetCurrentIndex;
    QTest::newRow("selection_model_select") << Selecting::SelectionModelSelect;
}

// Each way picks row 2 with exactly one click event, and the click handler
// already sees the new row: the same pick as a click.
void TestListBox::everyWayOfSelectingIsAPick()
{
    QFETCH(Selecting, way);
    ListBox *list = makeList({u"а"_s, u"б"_s, u"в"_s, u"г"_s});
    list->setListIndex(1);
    clicks = 0;
    QList<qint16> seenInside;
    list->setClickHandler([&] { seenInside << list->ListIndex(); });

    switch (way) {
    case Selecting::MouseClick:
        pick(list, 2);
        break;
    case Selecting::KeyDown:
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Down);
        break;
    case Selecting::AccessibleToggleOnRow:
        toggleAccessibleRow(list, 2);
        break;
    case Selecting::AccessibleTableSelectRow:
        QVERIFY(accessibleTable(list));
        accessibleTable(list)->selectRow(2);
        break;
    case Selecting::ViewSetCurrentIndex:
        list->setCurrentIndex(list->model()->index(2, 0));
        break;
    case Selecting::SelectionModelSelect:
        list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
        break;
    default:
        QFAIL("a way of selecting without a gesture");
    }

    QCOMPARE(seenInside, QList<qint16>{2});
    QCOMPARE(list->ListIndex(), qint16(2));
    QCOMPARE(rowsDrawnSelected(list), QList<int>{2});
}

void TestListBox::nothingUnpicksBehindTheClick_data()
{
    QTest::addColumn<Unselecting>("way");
    // Qt's clear() also drops the current row, which is then drawn again.
    QTest::addColumn<bool>("dropsCurrentRow");
    QTest::newRow("view_clear_selection") << Unselecting::ViewClearSelection << false;
    QTest::newRow("selection_model_deselect") << Unselecting::SelectionModelDeselect << false;
    QTest::newRow("selection_model_clear") << Unselecting::SelectionModelClear << true;
}

// The pupil cannot take a pick back, only the clear button's assignment can:
// no other way leaves the list without its row, and none raises a click.
// (Qt's accessibility interface itself refuses to unselect the only
// selected row of a single-selection list.)
void TestListBox::nothingUnpicksBehindTheClick()
{
    QFETCH(Unselecting, way);
    QFETCH(bool, dropsCurrentRow);
    ListBox *list = makeList({u"а"_s, u"б"_s, u"в"_s});
    list->setListIndex(1);
    clicks = 0;
    QCoreApplication::processEvents();
    int paints = 0;
    const PaintCounter counter(list->viewport(), paints);

    switch (way) {
    case Unselecting::ViewClearSelection:
        list->clearSelection();
        break;
    case Unselecting::SelectionModelDeselect:
        list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Deselect);
        break;
    case Unselecting::SelectionModelClear:
        list->selectionModel()->clear();
        break;
    default:
        QFAIL("a way of unselecting without a gesture");
    }

    QCOMPARE(list->ListIndex(), qint16(1));
    QCOMPARE(rowsDrawnSelected(list), QList<int>{1});
    QCOMPARE(clicks, 0);
    // The selection is as it was, so it is not drawn again: the change taken
    // back never reached the list's drawing, nor what it tells a screen reader.
    QCoreApplication::processEvents();
    if (!dropsCurrentRow)
        QCOMPARE(paints, 0);
}

// The hidden key list's row must follow the definition list's and nothing
// else: only an assignment selects in it.
void TestListBox::hiddenListTakesNoPick()
{
    ListBox *list = makeList({u"а"_s, u"б"_s, u"в"_s});
    list->hide();
    QVERIFY(accessibleTable(list));
    accessibleTable(list)->selectRow(2);
    list->setCurrentIndex(list->model()->index(2, 0));
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(list->ListIndex(), qint16(-1));
    QVERIFY(rowsDrawnSelected(list).isEmpty());
    QCOMPARE(clicks, 0);

    list->setListIndex(1);
    QCOMPARE(list->ListIndex(), qint16(1));
    QCOMPARE(clicks, 1);
}

enum class Showing { WithItsWindow, HiddenThenShown, HiddenPickedThenShown };
Q_DECLARE_METATYPE(Showing)

void TestListBox::rowsShowWhenTheListShows_data()
{
    QTest::addColumn<Showing>("way");
    QTest::addColumn<int>("pickedRow");
    QTest::newRow("with_its_window") << Showing::WithItsWindow << -1;
    QTest::newRow("hidden_then_shown") << Showing::HiddenThenShown << -1;
    QTest::newRow("hidden_picked_then_shown") << Showing::HiddenPickedThenShown << 1;
}

// However a list comes to be shown, it shows its rows and its pick, and a
// click on a row picks it; a hidden list keeps its pick until then.
void TestListBox::rowsShowWhenTheListShows()
{
    QFETCH(Showing, way);
    QFETCH(int, pickedRow);
    auto *list = new ListBox(false, host);
    list->setGeometry(0, 0, 160, 100);
    for (const QString &row : {u"а"_s, u"б"_s, u"в"_s})
        list->AddItem(row);
    connect(list, &ListBox::pupilPicked, list, [list](int row) { list->setListIndex(qint16(row)); });
    if (way != Showing::WithItsWindow)
        list->setVisible(false);
    // Before it is ever shown, the view already holds its rows and its picks.
    QVERIFY(list->model());
    QCOMPARE(list->model()->rowCount(), 3);
    QVERIFY(list->selectionModel());
    if (way == Showing::HiddenPickedThenShown) {
        list->setListIndex(1);
        QCOMPARE(list->ListIndex(), qint16(1));
    }
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    if (way != Showing::WithItsWindow)
        list->setVisible(true);
    QVERIFY(list->isVisible());

    QVERIFY(accessibleTable(list));
    QCOMPARE(accessibleTable(list)->rowCount(), 3);
    QCOMPARE(list->ListIndex(), qint16(pickedRow));
    QCOMPARE(rowsDrawnSelected(list), pickedRow < 0 ? QList<int>{} : QList<int>{pickedRow});
    pick(list, 2);
    QCOMPARE(list->ListIndex(), qint16(2));
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
