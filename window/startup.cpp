/*
 * Starts the program. It puts Qt's texts into Bulgarian, builds the window and runs the quiz's
 * load step, then shows the window and enters the event loop. A run-time error from loading, or
 * from any later handler, is shown with its number and description before the program ends.
 */
#include "startup.h"

#include "catalogue.h"
#include "display.h"
#include "ending.h"
#include "merovan.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

namespace {

void showRuntimeErrorAndEnd(QWidget *window, int number, const QString &description)
{
    endAfterRuntimeError(window, QStringLiteral("Полупроводникови диоди"),
                         QStringLiteral("Грешка при изпълнение %1:\n%2").arg(number).arg(description));
}

} // namespace

void translateQtTexts()
{
    // Built in from Debian's qt6-translations-l10n: the program reads no files.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Without the resource the texts stay untranslated; the translator is owned by the application
    // either way.
    if (translator->load(QStringLiteral(":/translations/qtbase_bg.qm")))
        QCoreApplication::installTranslator(translator);
}

int runDiodes(const Catalogue &catalogue) noexcept
{
    translateQtTexts();
    Merovan window(catalogue);
    QObject::connect(&window, &Merovan::runtimeErrorRaised, &window,
                     [&window](int number, const QString &description) {
                         showRuntimeErrorAndEnd(&window, number, description);
                     });
    try {
        // Loading runs before anything is shown, so a failure shows the error alone.
        window.Form_Load();
    } catch (const RuntimeError &error) {
        // Shown from the event loop, which the browser needs for any window.
        QTimer::singleShot(0, [number = error.number(), description = error.description()] {
            // No parent: the window was never shown.
            showRuntimeErrorAndEnd(nullptr, number, description);
        });
        return QApplication::exec();
    }

    window.showAtStart();
    // After show, so the listener serves a window already on the page.
    repaintWindowsOnScaleChange();
    offerToScreenReaders(&window);
    return QApplication::exec();
}
