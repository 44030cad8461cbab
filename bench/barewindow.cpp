// The second yardstick: a bare Qt window of the same size with one label.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    QWidget window;
    window.setFixedSize(609, 345);
    QLabel label(QStringLiteral("Полупроводникови диоди"), &window);
    window.show();
    // Without a window manager nobody else would make the window active.
    window.activateWindow();
    return QApplication::exec();
}
