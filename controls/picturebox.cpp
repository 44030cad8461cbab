#include "picturebox.h"

#include "focusmark.h"
#include "image.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A screen reader should call the display a picture; as a plain QFrame it
// would be announced as a frame, which AT-SPI uses for top-level windows.
QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className != QLatin1String(PictureBox::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(accessiblePicture);
}

void PictureBox::setPicture(std::shared_ptr<const Image> newPicture)
{
    picture = std::move(newPicture);
    setAccessibleDescription(picture ? picture->description() : QString());
    update();
    emit pictureChanged();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // A picture larger than the display is cut off inside the frame.
    painter.setClipRect(contentsRect());
    if (picture) {
        // Between stored ratios (125 %, 150 %) the next larger one is shrunk
        // to the screen's; smoothly, or its lines would come out uneven.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect().topLeft(), picture->pixmap(devicePixelRatioF()));
    }
    if (hasFocus())
        drawFocusMark(painter, contentsRect().adjusted(1, 1, -1, -1));
}
