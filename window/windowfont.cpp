#include "windowfont.h"

#include <QApplication>
#include <QFontDatabase>

QFont windowFont()
{
    // Asking for a family that is not installed costs a fallback search of
    // all fonts at start-up; Liberation Serif has Times New Roman's metrics.
    const QString timesNewRoman = QStringLiteral("Times New Roman");
    const QString family = QFontDatabase::hasFamily(timesNewRoman) ? timesNewRoman : QStringLiteral("Liberation Serif");
    return QFont(family, 12);
}

WindowFontWhileBuilding::WindowFontWhileBuilding()
    : platformFont(QApplication::font())
{
    QApplication::setFont(windowFont());
}

WindowFontWhileBuilding::~WindowFontWhileBuilding()
{
    QApplication::setFont(platformFont);
}
