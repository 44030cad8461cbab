#include "display.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <cstdio>

// On Linux the window needs an X or Wayland server, and Qt aborts without
// one; a pupil's teacher gets one line saying what to do instead.
bool displayAvailable(const char *programPath)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    // The advice must work as printed: from any folder, and on a machine
    // that lacks xvfb-run it says first where to get it.
    const QString program = QString::fromLocal8Bit(programPath);
    const QString runnable = program.contains(u'/') ? QFileInfo(program).absoluteFilePath() : program;
    const char *installFirst = QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        ? "install Debian's xvfb and xauth packages, then "
        : "";
    std::fprintf(stderr,
                 "diodes: there is no display to show the window on; "
                 "to run it without a screen, %suse: xvfb-run -a %s\n",
                 installFirst, qPrintable(runnable));
    return false;
}

Qt::WindowFlags windowFlagsOnThisDisplay()
{
    return desktopWindowFlags;
}

// Qt on the desktop repaints a window whose screen changes scale.
void repaintWindowsOnScaleChange() {}

// Qt's accessibility bridge serves the desktop's screen readers.
void offerToScreenReaders(QWidget *) {}
