#include "integer16.h"

#include "runtimeerror.h"

#include <limits>

qint16 toInteger16(qint64 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw RuntimeError::overflow();
    return qint16(value);
}
