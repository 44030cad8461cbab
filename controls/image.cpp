#include "image.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace {

// A picture also stored at twice its size, as Qt names it (NAME@2x.png),
// serves screens of twice the density; Qt reads that file's ratio from its
// name. The Windows build has its drawings so, Debian having no Windows
// build of Qt's SVG module.
QString rasterFileFor(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return path;
    const QFileInfo file(path);
    const QString twice = file.path() + u'/' + file.completeBaseName() + QLatin1String("@2x.") + file.suffix();
    return QFileInfo::exists(twice) ? twice : path;
}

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
        result = QPixmap(rasterFileFor(path, devicePixelRatio));
    }
    rendered.insert(devicePixelRatio, result);
    return result;
}
