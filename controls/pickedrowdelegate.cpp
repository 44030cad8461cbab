#include "pickedrowdelegate.h"

void PickedRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected))
        return;
    option->state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    option->backgroundBrush = option->palette.brush(QPalette::Active, QPalette::Highlight);
    option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::Active, QPalette::HighlightedText));
}
