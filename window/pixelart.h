#pragma once

#include <QImage>

// The image drawn by XPM pixel art held in the program. Art of one character
// a pixel in "#RRGGBB" and "None" colours, as the icon is drawn, is read
// straight into a premultiplied image: a tenth of the work of Qt's general
// XPM reader and the conversion after it. Any other art is left to Qt.
QImage imageFromPixelArt(const char *const *xpm);
