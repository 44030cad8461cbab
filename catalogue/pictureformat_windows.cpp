#include "pictureformat.h"

// Debian has no Windows build of Qt's SVG module: the drawings are rasterised
// when the program is built, each at 1x and, as NAME@2x.png, at 2x.
QString pictureFileSuffix()
{
    return QStringLiteral(".png");
}
