/*
 * Waits on a modal error box, then asks the event loop to end with status 1.
 */
#include "ending.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

void endAfterRuntimeError(QWidget *window, const QString &caption, const QString &message)
{
    QMessageBox::critical(window, caption, message);
    QCoreApplication::exit(1);
    if (window)
        window->hide();
}
