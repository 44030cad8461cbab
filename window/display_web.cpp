#include "display.h"

#include <QApplication>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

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

namespace {

void repaintWholeWindows(emscripten::val)
{
    for (QWidget *widget : QApplication::allWidgets())
        widget->update();
}

} // namespace

EMSCRIPTEN_BINDINGS(display_web)
{
    emscripten::function("diodesRepaintWholeWindows", &repaintWholeWindows);
}

// When a zoom changes the page's pixel ratio, Qt 6.4 makes the window's
// backing store anew at the new ratio but paints into it only what changes
// next: the rest stays unpainted (black, or stripes of old pixels). A zoom
// resizes the browser's window, and the loader sends a resize for a ratio
// that changes alone, so each resize repaints every widget: marking the
// window alone left its controls unpainted.
void repaintWindowsOnScaleChange()
{
    emscripten::val::global("window").call<void>("addEventListener", emscripten::val("resize"),
                                                 emscripten::val::module_property("diodesRepaintWholeWindows"));
}
