#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

// One picture, drawn at whatever resolution the screen has: a vector drawing
// is rendered afresh for each device pixel ratio instead of being blown up.
class Image
{
public:
    Image(const QString &resourcePath, const QString &description);

    QSize size() const;
    // What the picture shows, in words, for those who cannot see it.
    QString description() const { return words; }
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString path;
    QString words;
    bool vector;
    // Read when first needed: start-up shows no picture, and reading all ten
    // there took a millisecond of it.
    mutable std::optional<QSize> logicalSize;
    mutable QHash<qreal, QPixmap> rendered;
};
