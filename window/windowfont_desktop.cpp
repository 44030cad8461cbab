#include "windowfont.h"

#include <QFontDatabase>
#include <QStringList>

QFont windowFont()
{
    // Asking for a family that is not installed costs a fallback search of
    // all fonts at start-up; Liberation Serif has Times New Roman's metrics.
    // The installed families are searched as a list: hasFamily() would first
    // match the name against every font as a possible alias.
    const QString timesNewRoman = QStringLiteral("Times New Roman");
    const bool installed = QFontDatabase::families().contains(timesNewRoman, Qt::CaseInsensitive);
    const QString family = installed ? timesNewRoman : QStringLiteral("Liberation Serif");
    return QFont(family, 12);
}
