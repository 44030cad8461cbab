#include "listbox.h"

#include "integer16.h"
#include "listrows.h"
#include "pickedrowdelegate.h"
#include "runtimeerror.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {
constexpr int notANavigationKey = -2;
}

ListBox::ListBox(bool sortedRows, QWidget *parent)
    : QListView(parent)
    , rows(new ListRows(this))
    , sorted(sortedRows)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setModel(rows);
    setItemDelegate(new PickedRowDelegate(this));
}

qint16 ListBox::ListIndex() const
{
    return toInteger16(selectedRow());
}

// The picked row without the 16-bit limit, for the input handlers, which must
// never raise an error into Qt.
int ListBox::selectedRow() const
{
    const QModelIndexList picked = selectionModel()->selectedRows();
    return picked.isEmpty() ? -1 : picked.first().row();
}

void ListBox::setListIndex(qint16 row)
{
    if (row < -1 || row >= count())
        throw RuntimeError::invalidPropertyValue();
    admit([this, row] {
        if (row == -1)
            selectionModel()->clearSelection();
        else
            selectionModel()->setCurrentIndex(rows->index(row), QItemSelectionModel::ClearAndSelect);
    });
    if (clickHandler)
        clickHandler();
}

int ListBox::count() const
{
    return rows->rowCount();
}

qint16 ListBox::ListCount() const
{
    return toInteger16(count());
}

QString ListBox::List(qint16 row) const
{
    if (row < 0 || row >= count())
        throw RuntimeError::invalidRowNumber();
    return rows->text(row);
}

void ListBox::AddItem(const QString &text)
{
    if (!sorted) {
        rows->insert(count(), text);
        return;
    }
    // Code-point order, not the locale's collation.
    int row = count();
    while (row > 0 && QString::compare(rows->text(row - 1), text, Qt::CaseSensitive) > 0)
        --row;
    rows->insert(row, text);
}

void ListBox::Clear()
{
    admit([this] {
        selectionModel()->clear();
        rows->clear();
    });
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // Only a press on a row picks; empty space and Ctrl never clear a pick.
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit pupilPicked(index.row());
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent *)
{
}

void ListBox::mouseReleaseEvent(QMouseEvent *)
{
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int row = rowForKey(*event);
    if (row == notANavigationKey) {
        event->ignore();
        return;
    }
    if (row >= 0 && row != selectedRow())
        emit pupilPicked(row);
}

// A list the pupil cannot see must not tell a screen reader about its rows:
// the hidden key list's rows end in the answer. QListView would announce its
// current row as focused even though the list is hidden.
void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (isVisible())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    switch (changing) {
    case Change::Own:
        if (isVisible())
            QListView::selectionChanged(selected, deselected);
        else
            QAbstractItemView::selectionChanged(selected, deselected);
        return;
    case Change::Undoing:
        return;
    case Change::Foreign:
        refuse(selected, deselected);
        return;
    }
}

// Any change of the selection that the list did not make itself, such as an
// assistive technology's Toggle action on a row or its table-row selection,
// is taken back at once, before anything is drawn or announced; a row it
// selected becomes the pupil's pick of that row, so that it raises the click
// event as a mouse click does. A change that selects no row is simply taken
// back: the pupil cannot unpick a row either, and a hidden list takes no picks.
void ListBox::refuse(const QItemSelection &selected, const QItemSelection &deselected)
{
    const QModelIndexList picked = selected.indexes();
    const int row = picked.isEmpty() ? -1 : picked.last().row();
    {
        const QScopedValueRollback<Change> undoing(changing, Change::Undoing);
        selectionModel()->select(selected, QItemSelectionModel::Deselect);
        selectionModel()->select(deselected, QItemSelectionModel::Select);
    }
    if (row >= 0 && !isHidden())
        emit pupilPicked(row);
}

int ListBox::rowForKey(const QKeyEvent &event) const
{
    const int last = count() - 1;
    const int current = selectedRow();
    const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
    // With nothing picked yet, the first step of any movement lands on row 0.
    const auto step = [&](int delta) {
        if (last < 0)
            return -1;
        return current < 0 ? 0 : std::clamp(current + delta, 0, last);
    };

    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return step(-1);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return step(1);
    case Qt::Key_PageUp:
        return step(-page);
    case Qt::Key_PageDown:
        return step(page);
    case Qt::Key_Home:
        return last < 0 ? -1 : 0;
    case Qt::Key_End:
        return last;
    default:
        break;
    }
    const QString typed = event.text();
    if (typed.size() == 1 && typed.at(0).isLetterOrNumber())
        return rowStartingWith(typed);
    return notANavigationKey;
}

// The next row after the picked one whose text starts with the typed letter.
int ListBox::rowStartingWith(const QString &typed) const
{
    const int rowCount = count();
    for (int offset = 1; offset <= rowCount; ++offset) {
        const int row = (selectedRow() + offset) % rowCount;
        if (rows->text(row).startsWith(typed, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

// Qt repaints a list whenever its window gains or loses the keyboard, for the
// sake of an inactive selection colour. Where the active and inactive colours
// are the same, that repaint would draw the same pixels: at start-up it was a
// second pass over both lists.
bool ListBox::viewportEvent(QEvent *event)
{
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (activation && palette().isEqual(QPalette::Active, QPalette::Inactive))
        return QAbstractScrollArea::viewportEvent(event);
    return QListView::viewportEvent(event);
}
