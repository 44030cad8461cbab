#pragma once

struct Catalogue;

// Whether Qt has somewhere to show the window; if not, says so in one line.
bool displayAvailable(const char *programPath);

// Builds the window from the catalogue, loads the quiz, shows the window and
// runs until it closes. Needs a QApplication.
int runDiodes(const Catalogue &catalogue);
