#include "ending.h"

#include <QMessageBox>
#include <QWidget>

#include <emscripten.h>

// The browser runs the program on its own one thread, where a message box
// cannot wait in a loop of its own: the box is opened, and the program ends
// once it is closed. The page hears of the end from Emscripten and offers to
// start again.
void endAfterRuntimeError(QWidget *window, const QString &caption, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, caption, message, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [window] {
        if (window)
            window->hide();
        emscripten_force_exit(1);
    });
    box->open();
}
