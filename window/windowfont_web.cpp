#include "windowfont.h"

#include <QFontDatabase>

// The browser lends a page no fonts of its own: the window's font comes with
// the program, cut down to the letters a window of this program can show.
QFont windowFont()
{
    static const bool added
        = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-Regular.ttf")) != -1;
    Q_UNUSED(added)
    return QFont(QStringLiteral("Liberation Serif"), 12);
}
