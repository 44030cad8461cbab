#pragma once

#include <QObject>

// Watches the application until its window is first on screen as it stays:
// painted, active, and with no repaint left waiting. Then it prints how long
// after the spawn that was (the spawner puts its clock reading in
// BENCH_SPAWNED_AT_NS) and ends the process at once, so that the spawner's
// CPU time, peak memory and instruction count stop at that moment too.
class FirstPaint : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaint(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkFinished();

    bool painted = false;
    bool checkPending = false;
};
