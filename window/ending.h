#pragma once

class QString;
class QWidget;

// Shows a run-time error's message over the window (or alone, when the error
// came before the window was shown), then ends the program with status 1.
// Needs a running event loop. On the desktop (ending_desktop.cpp) the
// message waits for the pupil, then the loop ends; in the browser
// (ending_web.cpp) nothing may wait, so the program ends when the message
// is closed, and the page says so.
void endAfterRuntimeError(QWidget *window, const QString &caption, const QString &message);
