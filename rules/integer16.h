#pragma once

#include <QtGlobal>

// Row numbers and row counts are signed 16-bit integers, and so is what the
// handlers compute from them: a value outside the range is an overflow
// run-time error.
qint16 toInteger16(qint64 value);
