#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

FirstPaint::FirstPaint(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        seen = true;
        // The window's children paint after it in the same pass; a zero timer
        // fires once the whole pass has been drawn and flushed.
        QTimer::singleShot(0, [] {
            const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
            const qint64 spawned = qgetenv("BENCH_SPAWNED_AT_NS").toLongLong();
            std::printf("first-paint-ns %lld\n", static_cast<long long>(now - spawned));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return false;
}
