#include "commandbutton.h"

#include "focusmark.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

CommandButton::CommandButton(const QString &caption, const QColor &colour, QWidget *parent)
    : QPushButton(caption, parent)
    , backColor(colour)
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

// QPushButton takes Return only as a default button, and neither button is
// one: Return in a list or the message box must press nothing.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}
