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
    Image(const QString &resourcePath, const QString &description);

    bool isNull() const { return logicalSize.isEmpty(); }
    QSize size() const { return logicalSize; }
    // What the picture shows, in words, for those who cannot see it.
    QString description() const { return words; }
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString path;
    QString words;
    QSize logicalSize;
    bool vector;
    mutable QHash<qreal, QPixmap> rendered;
};
