#include "expectedtexts.h"
#include "image.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QPixmap>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

// The pictures are loaded from the compiled-in resources, the way the
// program gets them: a wrong resource path gives a null picture without any
// error, so every picture is loaded here by its path, at every density the
// program holds it in.

namespace {

// The picture display shows only this much of a picture, from its top-left
// corner.
constexpr int visibleWidth = 125;
constexpr int visibleHeight = 109;

QImage loadPicture(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Where a picture lets the display through, it would show the display's own
// grey instead of its background.
QString firstSeeThroughPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return QStringLiteral("%1,%2").arg(x).arg(y);
    return {};
}

// The mean difference of two images of one size, over all pixels and
// colour channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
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
    void loadsAtEveryScreenDensity_data();
    void loadsAtEveryScreenDensity();
    void denserCopiesShowTheSameDrawing_data();
    void denserCopiesShowTheSameDrawing();
    void missingDensityFallsBackToTheLargestStored();
    void allPicturesDiffer();
    void symbolDrawingIsGreyOnItsBackground_data();
    void symbolDrawingIsGreyOnItsBackground();
    void laserPhotographIsGoldOnBlack();
    void largePictureKeepsItsSubjectInTheVisibleArea_data();
    void largePictureKeepsItsSubjectInTheVisibleArea();
    void iconHasTransparentSurround();
};

void TestPictures::loadsAtEveryScreenDensity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("varicap_104x43") << ":/pictures/varicap.png" << QSize(104, 43);
    QTest::newRow("schottky_103x35") << ":/pictures/schottky.png" << QSize(103, 35);
    QTest::newRow("rectifier_109x38") << ":/pictures/rectifier.png" << QSize(109, 38);
    QTest::newRow("laser_138x105") << ":/pictures/laser.png" << QSize(138, 105);
    QTest::newRow("led_104x46") << ":/pictures/led.png" << QSize(104, 46);
    QTest::newRow("triac_150x160") << ":/pictures/triac.png" << QSize(150, 160);
    QTest::newRow("thyristor_110x60") << ":/pictures/thyristor.png" << QSize(110, 60);
    QTest::newRow("tunnel_103x39") << ":/pictures/tunnel.png" << QSize(103, 39);
    QTest::newRow("photodiode_104x46") << ":/pictures/photodiode.png" << QSize(104, 46);
    QTest::newRow("zener_109x35") << ":/pictures/zener.png" << QSize(109, 35);
}

// Whatever the screen's density, the picture keeps its size in logical
// pixels; between the stored densities the next denser copy is used.
void TestPictures::loadsAtEveryScreenDensity()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const Image image(path, QString());
    QCOMPARE(image.size(), size);
    const struct {
        qreal screen;
        int stored;
    } densities[] = {{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {3.0, LARGEST_STORED_RATIO}};
    for (const auto &density : densities) {
        const QString at = QStringLiteral("at %1").arg(density.screen);
        const QPixmap pixmap = image.pixmap(density.screen);
        QVERIFY2(!pixmap.isNull(), qPrintable(at));
        QCOMPARE(pixmap.devicePixelRatio(), qreal(density.stored));
        QCOMPARE(pixmap.size(), size * density.stored);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size));
        const QString seeThrough = firstSeeThroughPixel(pixmap.toImage().convertToFormat(QImage::Format_ARGB32));
        QVERIFY2(seeThrough.isEmpty(), qPrintable(at + QLatin1String(": see-through at ") + seeThrough));
    }
}

// A build that stores only 1x and 2x still shows a picture on a 3x screen.
void TestPictures::missingDensityFallsBackToTheLargestStored()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage oneTimes(10, 6, QImage::Format_RGB32);
    oneTimes.fill(Qt::red);
    QImage twoTimes(20, 12, QImage::Format_RGB32);
    twoTimes.fill(Qt::blue);
    QVERIFY(oneTimes.save(folder.filePath(QStringLiteral("kind.png"))));
    QVERIFY(twoTimes.save(folder.filePath(QStringLiteral("kind@2x.png"))));

    const Image image(folder.filePath(QStringLiteral("kind.png")), QString());
    const QPixmap pixmap = image.pixmap(3.0);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.toImage().pixelColor(0, 0), QColor(Qt::blue));
}

void TestPictures::denserCopiesShowTheSameDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("denser");

    const QStringList names = {u"varicap"_s, u"schottky"_s, u"rectifier"_s, u"laser"_s, u"led"_s,
                               u"triac"_s, u"thyristor"_s, u"tunnel"_s, u"photodiode"_s, u"zener"_s};
    for (const QString &name : names)
        for (int ratio = 2; ratio <= LARGEST_STORED_RATIO; ++ratio)
            QTest::addRow("%s_at_%dx", qPrintable(name), ratio)
                << u":/pictures/%1.png"_s.arg(name) << u":/pictures/%1@%2x.png"_s.arg(name).arg(ratio);
}

// Shrunk to 1x, a denser copy is the 1x picture up to its softer edges
// (a mean difference under 0.4 of 255); the light-emitting diode and the
// photodiode, which differ only in their arrows, are 2.4 apart.
void TestPictures::denserCopiesShowTheSameDrawing()
{
    QFETCH(QString, path);
    QFETCH(QString, denser);

    const QImage oneTimes = loadPicture(path);
    const QImage copy = loadPicture(denser);
    QVERIFY2(!oneTimes.isNull(), qPrintable(path));
    QVERIFY2(!copy.isNull(), qPrintable(denser));
    const QImage shrunk = copy.scaled(oneTimes.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(shrunk, oneTimes);
    QVERIFY2(difference < 1, qPrintable(QString::number(difference)));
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

    QTest::newRow("varicap_on_near_white") << ":/pictures/varicap.png" << 249;
    QTest::newRow("schottky_on_near_white") << ":/pictures/schottky.png" << 249;
    QTest::newRow("rectifier_on_near_white") << ":/pictures/rectifier.png" << 249;
    QTest::newRow("led_on_near_white") << ":/pictures/led.png" << 249;
    QTest::newRow("triac_on_pure_white") << ":/pictures/triac.png" << 255;
    QTest::newRow("thyristor_on_near_white") << ":/pictures/thyristor.png" << 249;
    QTest::newRow("tunnel_on_near_white") << ":/pictures/tunnel.png" << 249;
    QTest::newRow("photodiode_on_near_white") << ":/pictures/photodiode.png" << 249;
    QTest::newRow("zener_on_near_white") << ":/pictures/zener.png" << 249;
}

void TestPictures::symbolDrawingIsGreyOnItsBackground()
{
    QFETCH(QString, path);
    QFETCH(int, background);

    const QImage image = loadPicture(path);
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
    const QImage image = loadPicture(QStringLiteral(":/pictures/laser.png"));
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

    QTest::newRow("laser_can_and_window") << ":/pictures/laser.png" << QColor(Qt::black);
    QTest::newRow("triac_bars_triangles_gate_start") << ":/pictures/triac.png" << QColor(Qt::white);
}

// Past the visible area there may only be lead ends: thin straight lines,
// so ink below it lies within a few columns and ink to its right within a
// few rows.
void TestPictures::largePictureKeepsItsSubjectInTheVisibleArea()
{
    QFETCH(QString, path);
    QFETCH(QColor, background);

    const QImage image = loadPicture(path);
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
    QCOMPARE(icon.size(), QSize(32, 32));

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
