#include "pictureformat.h"

// The drawings themselves, drawn afresh at the screen's resolution.
QString pictureFileSuffix()
{
    return QStringLiteral(".svg");
}
