#pragma once

#include <QObject>

// Watches the whole application for the first paint of a window. When that
// paint pass is over, it prints how long after the process was spawned it
// ended (the spawner puts its clock reading in BENCH_SPAWNED_AT_NS) and ends
// the event loop.
class FirstPaint : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaint(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool seen = false;
};
