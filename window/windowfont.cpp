/*
 * Lends the window's font to the whole application for this object's lifetime. The destructor
 * restores the font that was saved.
 */
#include "windowfont.h"

#include <QApplication>

WindowFontWhileBuilding::WindowFontWhileBuilding()
    : platformFont(QApplication::font())
{
    QApplication::setFont(windowFont());
}

WindowFontWhileBuilding::~WindowFontWhileBuilding()
{
    QApplication::setFont(platformFont);
}
