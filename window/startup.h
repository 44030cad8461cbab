#pragma once

struct Catalogue;

// Puts Qt's own texts that a pupil can meet, such as a text box's context
// menu and the error message's button, into Bulgarian. Needs a QApplication.
void translateQtTexts();

// Builds the window from the catalogue, loads the quiz, shows the window and
// runs until it closes. Needs a QApplication. noexcept, so that no caller
// ever catches around it: in the browser Qt leaves the event loop by
// unwinding to the browser with the stack kept, and a catching caller would
// first give back the stack that the window lives on.
int runDiodes(const Catalogue &catalogue) noexcept;
