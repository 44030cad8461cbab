#include "display.h"

// Windows always has its desktop to show the window on.
bool displayAvailable(const char *)
{
    return true;
}

// The window keeps one size: it gets the thin frame of a fixed dialog, with
// no "Size" in its system menu.
Qt::WindowFlags windowFlagsOnThisDisplay()
{
    return desktopWindowFlags | Qt::MSWindowsFixedSizeDialogHint;
}

// Qt on the desktop repaints a window whose screen changes scale.
void repaintWindowsOnScaleChange() {}

// Qt's accessibility bridge serves the desktop's screen readers.
void offerToScreenReaders(QWidget *) {}
