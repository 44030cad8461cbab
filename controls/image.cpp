#include "image.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// The smallest stored ratio at or above the screen's, so that the picture
// is shrunk, never enlarged, on screens between them (125 %, 150 %).
int storedRatioFor(qreal devicePixelRatio)
{
    for (int stored : {1, 2})
        if (devicePixelRatio <= stored)
            return stored;
    return 3;
}

QString fileAt(const QString &path, int ratio)
{
    if (ratio == 1)
        return path;
    const QFileInfo file(path);
    return file.path() + u'/' + file.completeBaseName() + QStringLiteral("@%1x.").arg(ratio) + file.suffix();
}

} // namespace

Image::Image(const QString &resourcePath, const QString &description)
    : path(resourcePath)
    , words(description)
{
}

QSize Image::size() const
{
    if (!logicalSize)
        logicalSize = QImageReader(path).size();
    return *logicalSize;
}

QPixmap Image::pixmap(qreal devicePixelRatio) const
{
    const auto cached = loaded.constFind(devicePixelRatio);
    if (cached != loaded.constEnd())
        return *cached;

    int stored = storedRatioFor(devicePixelRatio);
    // A build may store fewer ratios (the browser's has no 3x): then the
    // largest there is.
    while (stored > 1 && !QFileInfo::exists(fileAt(path, stored)))
        --stored;
    QPixmap result(fileAt(path, stored));
    // The painter scales the pixmap by the screen's ratio over this one.
    result.setDevicePixelRatio(stored);
    loaded.insert(devicePixelRatio, result);
    return result;
}
