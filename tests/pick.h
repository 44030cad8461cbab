#pragma once

#include "listbox.h"

#include <QTest>

// Scrolls the row into view, as the pupil would, and clicks it.
inline void pick(ListBox *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}
