#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose whole face is its own colour, with a plain bevel that
// sinks while it is pressed and a dotted mark while it has the focus. With
// the focus, Space, Return and the keypad's Enter press it; it is never the
// window's default button, so elsewhere Return presses nothing.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, const QColor &colour, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColor;
};
