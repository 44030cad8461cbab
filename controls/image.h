#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

// One picture, stored at 1x as NAME.png and, drawn at those densities, as
// NAME@2x.png and NAME@3x.png beside it: a screen gets the one made for it
// instead of a blown-up copy.
class Image
{
public:
    Image(const QString &resourcePath, const QString &description);

    QSize size() const;
    // What the picture shows, in words, for those who cannot see it.
    QString description() const { return words; }
    // Its size in logical pixels is size() at any ratio.
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString path;
    QString words;
    // Read when first needed: start-up shows no picture, and reading all ten
    // there took a millisecond of it.
    mutable std::optional<QSize> logicalSize;
    mutable QHash<qreal, QPixmap> loaded;
};
