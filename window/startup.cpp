#include "startup.h"

#include "catalogue.h"
#include "merovan.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>

namespace {

void showRuntimeError(QWidget *parent, int number, const QString &description)
{
    QMessageBox::critical(parent, QStringLiteral("Полупроводникови диоди"),
                          QStringLiteral("Грешка при изпълнение %1:\n%2").arg(number).arg(description));
}

constexpr int endedByRuntimeError = 1;

} // namespace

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

void translateQtTexts()
{
    // Built in from Debian's qt6-translations-l10n: the program reads no files.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/qtbase_bg.qm")))
        QCoreApplication::installTranslator(translator);
}

int runDiodes(const Catalogue &catalogue)
{
    translateQtTexts();
    Merovan window(catalogue);
    QObject::connect(&window, &Merovan::runtimeErrorRaised, &window,
                     [&window](int number, const QString &description) {
                         showRuntimeError(&window, number, description);
                         QCoreApplication::exit(endedByRuntimeError);
                         window.hide();
                     });
    try {
        window.Form_Load();
    } catch (const RuntimeError &error) {
        showRuntimeError(nullptr, error.number(), error.description());
        return endedByRuntimeError;
    }

    window.showAtStart();
    return QApplication::exec();
}
