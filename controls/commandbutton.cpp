#include "commandbutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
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

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        focus.backgroundColor = backColor;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
