#include "image.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

Image::Image(const QString &resourcePath, const QString &description)
    : path(resourcePath)
    , words(description)
    , vector(resourcePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
{
}

QSize Image::size() const
{
    if (!logicalSize) {
        if (vector) {
            const QSvgRenderer renderer(path);
            logicalSize = renderer.isValid() ? renderer.defaultSize() : QSize();
        } else {
            logicalSize = QImageReader(path).size();
        }
    }
    return *logicalSize;
}

QPixmap Image::pixmap(qreal devicePixelRatio) const
{
    const auto cached = rendered.constFind(devicePixelRatio);
    if (cached != rendered.constEnd())
        return *cached;

    QPixmap result;
    if (vector) {
        // One reading of the drawing serves for its size and its rendering.
        QSvgRenderer renderer(path);
        if (!logicalSize)
            logicalSize = renderer.isValid() ? renderer.defaultSize() : QSize();
        QImage canvas(QSize(int(std::ceil(logicalSize->width() * devicePixelRatio)),
                            int(std::ceil(logicalSize->height() * devicePixelRatio))),
                      QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(devicePixelRatio);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(*logicalSize)));
        painter.end();
        result = QPixmap::fromImage(canvas);
    } else {
        result = QPixmap(path);
    }
    rendered.insert(devicePixelRatio, result);
    return result;
}
