#include "commandbutton.h"

#include "focusmark.h"

#include <QPainter>
#include <qdrawutil.h>

CommandButton::CommandButton(const QString &caption, const QColor &backColor, QWidget *parent)
    : QPushButton(caption, parent)
    , backColor(backColor)
{
    setAutoDefault(false);
    setDefault(false);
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
