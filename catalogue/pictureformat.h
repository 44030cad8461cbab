#pragma once

#include <QString>

// The ending of the ten kind pictures' files as this platform's build stores
// them in the program, dot included.
QString pictureFileSuffix();
