#include "listbox.h"

#include "integer16.h"
#include "listrows.h"
#include "rowpainter.h"
#include "runtimeerror.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace {
constexpr int notANavigationKey = -2;
}

// Every change of the selection passes here. The list's own assignments go
// through; any other request to select a row, such as an assistive
// technology's Toggle action on a row or its table-row selection, becomes the
// pupil's pick of that row, so that it raises the click event as a mouse
// click does. A request that selects no row is dropped: the pupil cannot
// unpick a row either, and a hidden list takes no picks at all.
class ListBox::PickGate : public QItemSelectionModel
{
public:
    explicit PickGate(ListBox *owner)
        : QItemSelectionModel(owner->model(), owner)
        , list(owner)
    {
    }

    using QItemSelectionModel::select;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override
    {
        if (admitting) {
            QItemSelectionModel::select(selection, command);
            return;
        }
        const int row = rowSelectedBy(selection, command);
        if (row >= 0 && !list->isHidden())
            emit list->pupilPicked(row);
    }

    // Lets the list's own change through.
    template <typename Change>
    void admit(Change change)
    {
        const QScopedValueRollback<bool> own(admitting, true);
        change();
    }

private:
    int rowSelectedBy(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) const
    {
        int row = -1;
        for (const QModelIndex &index : selection.indexes())
            if (command.testFlag(Select) || (command.testFlag(Toggle) && !isSelected(index)))
                row = index.row();
        return row;
    }

    ListBox *list;
    bool admitting = false;
};

ListBox::ListBox(bool sortedRows, QWidget *parent)
    : QListView(parent)
    , rows(new ListRows(this))
    , sorted(sortedRows)
{
    setModel(rows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setItemDelegate(new RowPainter(this));
    QItemSelectionModel *qtSelection = selectionModel();
    pickGate = new PickGate(this);
    setSelectionModel(pickGate);
    delete qtSelection;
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
    pickGate->admit([this, row] {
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
    pickGate->admit([this] {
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
    if (isVisible())
        QListView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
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
