#pragma once

#include <QGuiApplication>

// Qt 6.4 for WebAssembly reads nothing back from the screen; in the browser
// the page tests compare screenshots of the page instead.
inline bool screenCanBeRead()
{
    return QGuiApplication::platformName() != u"wasm";
}
