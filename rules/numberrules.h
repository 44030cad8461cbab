#pragma once

#include "integer16.h"

#include <QString>
#include <QtGlobal>

// The numeric value of a text: blanks are ignored, reading stops at the first
// character that cannot continue a decimal number, and a text that does not
// begin with a number is worth 0.
double numericValue(const QString &text);

// Floating-point subtraction that raises a run-time error instead of
// returning an infinity or a NaN.
double subtractChecked(double minuend, double subtrahend);

// Nearest signed 16-bit integer, halves to the even one; outside the range is
// an overflow run-time error.
qint16 toInteger16(double value);

qint16 add16(qint16 left, qint16 right);
qint16 subtract16(qint16 left, qint16 right);
