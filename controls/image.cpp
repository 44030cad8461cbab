#include "image.h"

#include <QImageReader>

#include <cmath>

namespace {

// Drawings are read through Qt's SVG image plugin rather than QtSvg itself,
// so that QtSvg is loaded at the first pick instead of at every start-up.
QByteArray formatOf(bool vector)
{
    return vector ? QByteArrayLiteral("svg") : QByteArray();
}

} // namespace

Image::Image(const QString &resourcePath, const QString &description)
    : path(resourcePath)
    , words(description)
    , vector(resourcePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
{
}

QSize Image::size() const
{
    if (!logicalSize)
        logicalSize = QImageReader(path, formatOf(vector)).size();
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
        QImageReader reader(path, formatOf(vector));
        if (!logicalSize)
            logicalSize = reader.size();
        reader.setScaledSize(QSize(int(std::ceil(logicalSize->width() * devicePixelRatio)),
                                   int(std::ceil(logicalSize->height() * devicePixelRatio))));
        QImage canvas = reader.read();
        canvas.setDevicePixelRatio(devicePixelRatio);
        result = QPixmap::fromImage(canvas);
    } else {
        result = QPixmap(path);
    }
    rendered.insert(devicePixelRatio, result);
    return result;
}
