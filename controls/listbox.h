#pragma once

#include <QListView>
#include <QScopedValueRollback>

#include <functional>

class ListRows;

// A list whose selected row, ListIndex, changes only through setListIndex.
// The pupil's picks by mouse, keyboard and assistive technology are announced
// with pupilPicked and applied by the window; assigning ListIndex runs the
// click handler at once, as a plain call, so that an error in it reaches
// whoever made the assignment.
class ListBox : public QListView
{
    Q_OBJECT

public:
    ListBox(bool sortedRows, QWidget *parent);

    qint16 ListIndex() const;
    void setListIndex(qint16 row);
    qint16 ListCount() const;
    QString List(qint16 row) const;
    void AddItem(const QString &text);
    void Clear();
    bool Visible() const { return !isHidden(); }
    bool Sorted() const { return sorted; }

    int count() const;

    void setClickHandler(std::function<void()> handler) { clickHandler = std::move(handler); }
    std::function<void()> ClickHandler() const { return clickHandler; }

signals:
    void pupilPicked(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    bool viewportEvent(QEvent *event) override;

private:
    // Who is changing the selection: the list itself, the list taking
    // someone else's change back, or someone else.
    enum class Change { Foreign, Own, Undoing };

    // Lets the list's own change of the selection through.
    template <typename Action>
    void admit(Action action)
    {
        const QScopedValueRollback<Change> own(changing, Change::Own);
        action();
    }
    void refuse(const QItemSelection &selected, const QItemSelection &deselected);
    int selectedRow() const;
    int rowForKey(const QKeyEvent &event) const;
    int rowStartingWith(const QString &typed) const;

    ListRows *rows;
    bool sorted;
    std::function<void()> clickHandler;
    Change changing = Change::Foreign;
};
