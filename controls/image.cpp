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
    if (vector) {
        const QSvgRenderer renderer(path);
        if (renderer.isValid())
            logicalSize = renderer.defaultSize();
    } else {
        logicalSize = QImageReader(path).size();
    }
}

QPixmap Image::pixmap(qreal devicePixelRatio) const
{
    const auto cached = rendered.constFind(devicePixelRatio);
    if (cached != rendered.constEnd())
        return *cached;

    QPixmap result;
    if (vector) {
        QImage canvas(QSize(int(std::ceil(logicalSize.width() * devicePixelRatio)),
                            int(std::ceil(logicalSize.height() * devicePixelRatio))),
                      QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(devicePixelRatio);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        QSvgRenderer(path).render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
        painter.end();
        result = QPixmap::fromImage(canvas);
    } else {
        result = QPixmap(path);
    }
    rendered.insert(devicePixelRatio, result);
    return result;
}
