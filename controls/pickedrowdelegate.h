#pragma once

#include <QStyledItemDelegate>

// Draws a picked row in the list's highlight colours whether or not the list
// has the keyboard. A style draws a selected row of a list without the
// keyboard in a look of its own (Windows' themes: pale grey on white), and
// after a check, with the keyboard on the button, neither pick could be seen.
// The style is handed the picked row as a plain row whose background and text
// are the highlight's.
class PickedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
