#pragma once

#include "listbox.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>

// Where the row is drawn, in the list's viewport.
inline QRect rowRect(const ListBox *list, int row)
{
    return list->visualRect(list->model()->index(row, 0));
}

// The rows the list draws as selected, in row order.
inline QList<int> rowsDrawnSelected(const ListBox *list)
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Scrolls the row into view, as the pupil would, and clicks it.
inline void pick(ListBox *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rowRect(list, row).center());
}

// The share of the image's pixels that are exactly the colour.
inline double shareInColour(const QImage &image, const QColor &colour)
{
    int inColour = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inColour += QColor(image.pixel(x, y)) == colour;
    return double(inColour) / double(image.width() * image.height());
}
