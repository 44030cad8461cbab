#pragma once

#include <QFont>

// The font of the window and every control in it: Times New Roman, 12 points,
// where the system has it, and otherwise its metric twin, so that every text
// keeps the width the layout was made for.
QFont windowFont();

// While it lives, the window's font is also the application's, so that what
// Qt builds inside our controls before they take the window's font (a text
// box's empty document) never loads the platform's own font. Qt's own
// windows, such as a context menu or the error message, keep the platform's
// font once it has gone.
class WindowFontWhileBuilding
{
public:
    WindowFontWhileBuilding();
    ~WindowFontWhileBuilding();
    WindowFontWhileBuilding(const WindowFontWhileBuilding &) = delete;
    WindowFontWhileBuilding &operator=(const WindowFontWhileBuilding &) = delete;

private:
    QFont platformFont;
};
