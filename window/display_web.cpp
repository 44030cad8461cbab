#include "display.h"

// The browser's page is the display, and always there.
bool displayAvailable(const char *)
{
    return true;
}

// The page is the window's frame: its title is the window's caption, and the
// canvas has the window's size. A caption drawn inside it would be a second.
Qt::WindowFlags windowFlagsOnThisDisplay()
{
    return Qt::Window | Qt::FramelessWindowHint;
}
