#include "startup.h"

#include "catalogue.h"
#include "merovan.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>

namespace {

void showRuntimeError(QWidget *parent, int number, const QString &description)
{
    QMessageBox::critical(parent, QStringLiteral("Полупроводникови диоди"),
                          QStringLiteral("Грешка при изпълнение %1:\n%2").arg(number).arg(description));
}

constexpr int endedByRuntimeError = 1;

} // namespace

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
