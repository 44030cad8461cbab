#pragma once

#include <Qt>

class QWidget;

// Where the window is shown differs between the platforms the program runs
// on: display_linux.cpp, display_windows.cpp and display_web.cpp.

// Whether Qt has somewhere to show the window; if not, says so in one line.
bool displayAvailable(const char *programPath);

// The window's frame. On the desktop a caption with the close box only.
inline constexpr Qt::WindowFlags desktopWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
Qt::WindowFlags windowFlagsOnThisDisplay();

// Keeps the shown windows whole when the display's scale changes under them
// (a zoom in the browser).
void repaintWindowsOnScaleChange();

// Lets a screen reader read and work the window. On the desktop Qt's own
// accessibility bridge does; in the browser, which Qt 6.4 has none for, the
// page mirrors the window's controls as page elements.
void offerToScreenReaders(QWidget *window);
