#include "expectedtexts.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// The pictures are loaded from the compiled-in resources, the way the
// program gets them: a wrong resource path gives a null picture without any
// error, so every picture is loaded here by its path.

namespace {

// The picture display shows only this much of a picture, from its top-left
// corner.
constexpr int visibleWidth = 125;
constexpr int visibleHeight = 109;

// A colour that no picture uses: where it survives rendering, the picture's
// own background does not cover the image.
const QColor unpaintedMarker(255, 0, 255);

QImage renderSvg(const QString &path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(unpaintedMarker);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage loadPicture(const QString &path)
{
    return path.endsWith(QLatin1String(".svg")) ? renderSvg(path)
                                                : QImage(path).convertToFormat(QImage::Format_ARGB32);
}

int channelSpread(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return std::max({r, g, b}) - std::min({r, g, b});
}

bool isInk(QRgb pixel, QRgb background)
{
    return std::abs(qRed(pixel) - qRed(background)) > 40 || std::abs(qGreen(pixel) - qGreen(background)) > 40
           || std::abs(qBlue(pixel) - qBlue(background)) > 40;
}

const QStringList allPictures = Expected::pictures + QStringList{Expected::icon};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void loadsAtItsStatedSize_data();
    void loadsAtItsStatedSize();
    void allPicturesDiffer();
    void symbolDrawingIsGreyOnItsBackground_data();
    void symbolDrawingIsGreyOnItsBackground();
    void laserPhotographIsGoldOnBlack();
    void largePictureKeepsItsSubjectInTheVisibleArea_data();
    void largePictureKeepsItsSubjectInTheVisibleArea();
    void iconHasTransparentSurround();
};

void TestPictures::loadsAtItsStatedSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("varicap_104x43") << ":/pictures/varicap.svg" << QSize(104, 43);
    QTest::newRow("schottky_103x35") << ":/pictures/schottky.svg" << QSize(103, 35);
    QTest::newRow("rectifier_109x38") << ":/pictures/rectifier.svg" << QSize(109, 38);
    QTest::newRow("laser_138x105") << ":/pictures/laser.svg" << QSize(138, 105);
    QTest::newRow("led_104x46") << ":/pictures/led.svg" << QSize(104, 46);
    QTest::newRow("triac_150x160") << ":/pictures/triac.svg" << QSize(150, 160);
    QTest::newRow("thyristor_110x60") << ":/pictures/thyristor.svg" << QSize(110, 60);
    QTest::newRow("tunnel_103x39") << ":/pictures/tunnel.svg" << QSize(103, 39);
    QTest::newRow("photodiode_104x46") << ":/pictures/photodiode.svg" << QSize(104, 46);
    QTest::newRow("zener_109x35") << ":/pictures/zener.svg" << QSize(109, 35);
    QTest::newRow("icon_32x32") << ":/icon/hamburger.xpm" << QSize(32, 32);
}

void TestPictures::loadsAtItsStatedSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        QCOMPARE(renderer.defaultSize(), size);
        // The view box must match, or the drawing would be scaled into the
        // logical size instead of drawn at it.
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
    }
}

void TestPictures::allPicturesDiffer()
{
    QList<QImage> images;
    for (const QString &path : allPictures) {
        images.append(loadPicture(path));
        QVERIFY2(!images.last().isNull(), qPrintable(path));
    }
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images.at(i) != images.at(j),
                     qPrintable(allPictures.at(i) + QLatin1String(" looks like ") + allPictures.at(j)));
}

void TestPictures::symbolDrawingIsGreyOnItsBackground_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("background");

    QTest::newRow("varicap_on_near_white") << ":/pictures/varicap.svg" << 249;
    QTest::newRow("schottky_on_near_white") << ":/pictures/schottky.svg" << 249;
    QTest::newRow("rectifier_on_near_white") << ":/pictures/rectifier.svg" << 249;
    QTest::newRow("led_on_near_white") << ":/pictures/led.svg" << 249;
    QTest::newRow("triac_on_pure_white") << ":/pictures/triac.svg" << 255;
    QTest::newRow("thyristor_on_near_white") << ":/pictures/thyristor.svg" << 249;
    QTest::newRow("tunnel_on_near_white") << ":/pictures/tunnel.svg" << 249;
    QTest::newRow("photodiode_on_near_white") << ":/pictures/photodiode.svg" << 249;
    QTest::newRow("zener_on_near_white") << ":/pictures/zener.svg" << 249;
}

void TestPictures::symbolDrawingIsGreyOnItsBackground()
{
    QFETCH(QString, path);
    QFETCH(int, background);

    const QImage image = renderSvg(path);
    QVERIFY2(!image.isNull(), qPrintable(path));

    int blackPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (channelSpread(pixel) > 2)
                QFAIL(qPrintable(QStringLiteral("colour %1 at %2,%3")
                                     .arg(QColor(pixel).name()).arg(x).arg(y)));
            if (qGreen(pixel) < 64)
                ++blackPixels;
        }

    const QPoint corners[] = {{0, 0}, {image.width() - 1, 0}, {0, image.height() - 1},
                              {image.width() - 1, image.height() - 1}};
    for (const QPoint &corner : corners)
        QVERIFY2(std::abs(qGreen(image.pixel(corner)) - background) <= 1,
                 qPrintable(QStringLiteral("corner %1,%2 is %3")
                                .arg(corner.x()).arg(corner.y()).arg(qGreen(image.pixel(corner)))));
    // Black lines: a lead across the picture alone is about a hundred pixels.
    QVERIFY2(blackPixels > 100, qPrintable(QString::number(blackPixels)));
}

void TestPictures::laserPhotographIsGoldOnBlack()
{
    const QImage image = renderSvg(QStringLiteral(":/pictures/laser.svg"));
    QVERIFY(!image.isNull());

    const QPoint corners[] = {{0, 0}, {image.width() - 1, 0}, {0, image.height() - 1},
                              {image.width() - 1, image.height() - 1}};
    for (const QPoint &corner : corners)
        QCOMPARE(QColor(image.pixel(corner)), QColor(Qt::black));

    // The brass-gold can fills a good part of the picture: strongly
    // coloured pixels with a yellow-orange hue.
    int goldPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.hsvHue() >= 30 && colour.hsvHue() <= 60 && colour.hsvSaturation() >= 100
                && colour.value() >= 100)
                ++goldPixels;
        }
    QVERIFY2(goldPixels > 1500, qPrintable(QString::number(goldPixels)));
}

void TestPictures::largePictureKeepsItsSubjectInTheVisibleArea_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("background");

    QTest::newRow("laser_can_and_window") << ":/pictures/laser.svg" << QColor(Qt::black);
    QTest::newRow("triac_bars_triangles_gate_start") << ":/pictures/triac.svg" << QColor(Qt::white);
}

// Past the visible area there may only be lead ends: thin straight lines,
// so ink below it lies within a few columns and ink to its right within a
// few rows.
void TestPictures::largePictureKeepsItsSubjectInTheVisibleArea()
{
    QFETCH(QString, path);
    QFETCH(QColor, background);

    const QImage image = renderSvg(path);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > visibleWidth || image.height() > visibleHeight);

    constexpr int leadThickness = 4;
    int insideInk = 0;
    int belowLeft = image.width(), belowRight = -1;
    int rightTop = image.height(), rightBottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y), background.rgb()))
                continue;
            if (y >= visibleHeight) {
                belowLeft = std::min(belowLeft, x);
                belowRight = std::max(belowRight, x);
            } else if (x >= visibleWidth) {
                rightTop = std::min(rightTop, y);
                rightBottom = std::max(rightBottom, y);
            } else {
                ++insideInk;
            }
        }
    QVERIFY2(belowRight - belowLeft < leadThickness,
             qPrintable(QStringLiteral("ink below the visible area in columns %1 to %2").arg(belowLeft).arg(belowRight)));
    QVERIFY2(rightBottom - rightTop < leadThickness,
             qPrintable(QStringLiteral("ink right of the visible area in rows %1 to %2").arg(rightTop).arg(rightBottom)));
    QVERIFY2(insideInk > 1000, qPrintable(QString::number(insideInk)));
}

void TestPictures::iconHasTransparentSurround()
{
    const QImage icon = QImage(QStringLiteral(":/icon/hamburger.xpm")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());

    int transparent = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0)
                ++transparent;
            else if (qAlpha(pixel) == 255)
                colours.insert(pixel);
            else
                QFAIL(qPrintable(QStringLiteral("half-transparent pixel at %1,%2").arg(x).arg(y)));
        }
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // About 369 of the 1024 pixels are transparent; the palette has room
    // for 256 colours.
    QVERIFY2(transparent >= 330 && transparent <= 410, qPrintable(QString::number(transparent)));
    QVERIFY2(colours.size() <= 256, qPrintable(QString::number(colours.size())));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
