#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

// One picture, drawn at whatever resolution the screen has: a vector drawing
// is rendered afresh for each device pixel ratio instead of being blown up.
class Image
{
public:
    explicit Image(const QString &resourcePath);

    bool isNull() const { return logicalSize.isEmpty(); }
    QSize size() const { return logicalSize; }
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString path;
    QSize logicalSize;
    bool vector;
    mutable QHash<qreal, QPixmap> rendered;
};
