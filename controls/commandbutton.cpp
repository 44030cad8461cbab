#include "commandbutton.h"

#include "focusmark.h"

#include <QPainter>
#include <qdrawutil.h>

CommandButton::CommandButton(const QString &caption, const QColor &colour, QWidget *parent)
    : QPushButton(caption, parent)
    , backColor(colour)
{
    // Qt's autoDefault: with the focus, Return and the keypad's Enter press
    // the button. Outside a dialog no button is the default one, so Return
    // anywhere else presses nothing.
    setAutoDefault(true);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool pressed = isDown();
    const QBrush face(backColor);
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);

    QRect caption = rect().adjusted(2, 2, -2, -2);
    if (pressed)
        caption.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter, text());

    if (hasFocus())
        drawFocusMark(painter, rect().adjusted(4, 4, -4, -4));
}
