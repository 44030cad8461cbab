#pragma once

struct Catalogue;

// Puts Qt's own texts that a pupil can meet, such as a text box's context
// menu and the error message's button, into Bulgarian. Needs a QApplication.
void translateQtTexts();

// Builds the window from the catalogue, loads the quiz, shows the window and
// runs until it closes. Needs a QApplication.
int runDiodes(const Catalogue &catalogue);
