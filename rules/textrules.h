#pragma once

#include <QString>

// Lengths and cuts count UTF-16 characters, never bytes.
int lengthOf(const QString &text);
// A negative count is an invalid-argument run-time error; a count past the
// end gives the whole text.
QString leftmost(const QString &text, int count);
QString rightmost(const QString &text, int count);
