#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

FirstPaint::FirstPaint(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    const bool paint = event->type() == QEvent::Paint;
    if ((paint || event->type() == QEvent::WindowActivate) && watched->isWidgetType()) {
        painted = painted || paint;
        // Checked once the pass or the activation in hand is over.
        if (!checkPending) {
            checkPending = true;
            QMetaObject::invokeMethod(this, &FirstPaint::checkFinished, Qt::QueuedConnection);
        }
    }
    return false;
}

void FirstPaint::checkFinished()
{
    checkPending = false;
    // Activation and focus post the repaints they need; draw them now, as
    // the event loop would next, so that they count.
    QCoreApplication::sendPostedEvents();
    if (!painted || !QApplication::activeWindow())
        return;
    const qint64 now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const qint64 spawned = qgetenv("BENCH_SPAWNED_AT_NS").toLongLong();
    std::printf("first-paint-ns %lld\n", static_cast<long long>(now - spawned));
    std::fflush(stdout);
    std::_Exit(0);
}
