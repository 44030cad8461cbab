#include "picturebox.h"

#include "image.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(std::shared_ptr<const Image> newPicture)
{
    picture = std::move(newPicture);
    setAccessibleDescription(picture ? picture->description() : QString());
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    if (picture)
        painter.drawPixmap(contentsRect().topLeft(), picture->pixmap(devicePixelRatioF()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
