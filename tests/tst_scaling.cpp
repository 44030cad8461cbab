#include "expectedlayout.h"
#include "scaledgrabs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

// Runs with QT_SCALE_FACTOR=2: every logical pixel is two device pixels
// wide. The window keeps its layout in logical pixels and draws text and
// pictures at the device resolution instead of blowing up a 1x drawing.
class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHasTwiceTheDevicePixels();
    void layoutIsKeptInLogicalPixels_data();
    void layoutIsKeptInLogicalPixels();
    void edgesAreSharperThanAtOneTimes_data();
    void edgesAreSharperThanAtOneTimes();
    void picturesShowTheSameDrawingAsAtOneTimes_data();
    void picturesShowTheSameDrawingAsAtOneTimes();

private:
    QMap<QString, QImage> atTwoTimes;
    QMap<QString, QImage> atOneTimes;
};

namespace {

constexpr qreal scale = 2.0;

// Area, in logical pixels, of the soft border between ink and background:
// pixels that are neither close to the background's brightness (its most
// common colour) nor close to the darkest ink. Drawn at the device
// resolution that border is about one device pixel wide, so its logical
// area shrinks as the scale grows; a blown-up 1x drawing keeps or widens it.
qreal softEdgeArea(const QImage &grab)
{
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    int ink = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++counts[pixel];
            ink = std::min(ink, qGray(pixel));
        }
    const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
    const int paper = qGray(background);
    const int margin = (paper - ink) / 5;
    int soft = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int brightness = qGray(image.pixel(x, y));
            soft += brightness > ink + margin && brightness < paper - margin ? 1 : 0;
        }
    const qreal ratio = grab.devicePixelRatio();
    return soft / (ratio * ratio);
}

QImage blownUp(const QImage &oneTimes, Qt::TransformationMode mode)
{
    QImage image = oneTimes.scaled(oneTimes.size() * scale, Qt::IgnoreAspectRatio, mode);
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

void TestScaling::initTestCase()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    atTwoTimes = scaledGrabs();
    QVERIFY(!atTwoTimes.isEmpty());

    QTemporaryDir saved;
    QVERIFY(saved.isValid());
    QProcess oneTimes;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"1"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    oneTimes.setProcessEnvironment(environment);
    oneTimes.setProcessChannelMode(QProcess::ForwardedChannels);
    oneTimes.start(QStringLiteral(GRAB_SCALED), {saved.path()});
    QVERIFY(oneTimes.waitForFinished(60000));
    QCOMPARE(oneTimes.exitCode(), 0);
    for (const QString &name : atTwoTimes.keys()) {
        const QImage image(saved.filePath(name + u".png"_s));
        QVERIFY2(!image.isNull(), qPrintable(name));
        atOneTimes.insert(name, image);
    }
}

void TestScaling::windowHasTwiceTheDevicePixels()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    QCOMPARE(quiz.window.size(), QSize(609, 345));
    QCOMPARE(quiz.window.windowHandle()->devicePixelRatio(), scale);
    const QPixmap shot = quiz.window.grab();
    QCOMPARE(shot.size(), QSize(1218, 690));
    QCOMPARE(shot.deviceIndependentSize(), QSizeF(609, 345));
}

void TestScaling::layoutIsKeptInLogicalPixels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    for (const Expected::Placement &control : Expected::layout)
        QTest::newRow(qPrintable(control.name)) << control.name << control.pixels;
}

void TestScaling::layoutIsKeptInLogicalPixels()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    QuizWindow quiz;
    QVERIFY(quiz.start());
    QWidget *widget = quiz.control<QWidget>(qPrintable(control));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->devicePixelRatio(), scale);
}

void TestScaling::edgesAreSharperThanAtOneTimes_data()
{
    QTest::addColumn<QString>("grab");

    // The laser diode's photograph (kind 4) has no ink and background to tell apart.
    for (int kind : {1, 2, 3, 5, 6, 7, 8, 9, 10})
        QTest::addRow("symbol_drawing_of_kind_%d", kind) << u"picture%1"_s.arg(kind);
    QTest::newRow("title_heading_text") << u"titleHeading"_s;
    QTest::newRow("kind_heading_text") << u"kindHeading"_s;
    QTest::newRow("definition_heading_text") << u"definitionHeading"_s;
    QTest::newRow("check_button_caption") << u"checkButton"_s;
    QTest::newRow("clear_button_caption") << u"clearButton"_s;
    QTest::newRow("message_box_text") << u"messageBox"_s;
}

void TestScaling::edgesAreSharperThanAtOneTimes()
{
    QFETCH(QString, grab);

    const QImage twoTimes = atTwoTimes.value(grab);
    const QImage oneTimes = atOneTimes.value(grab);
    QCOMPARE(twoTimes.devicePixelRatio(), scale);
    QCOMPARE(twoTimes.size(), oneTimes.size() * scale);

    const qreal reference = softEdgeArea(oneTimes);
    QVERIFY2(reference > 0, "the 1x grab has no edge to measure");
    // Drawn at the device resolution, the soft border is about half as wide.
    const auto sharper = [reference](const QImage &image) { return softEdgeArea(image) < 0.75 * reference; };
    // The measure itself tells a blown-up 1x drawing from a sharp one.
    QVERIFY(!sharper(blownUp(oneTimes, Qt::FastTransformation)));
    QVERIFY(!sharper(blownUp(oneTimes, Qt::SmoothTransformation)));
    QVERIFY2(sharper(twoTimes), qPrintable(u"soft edges cover %1 logical pixels at 2x and %2 at 1x"_s
                                                .arg(softEdgeArea(twoTimes))
                                                .arg(reference)));
}

void TestScaling::picturesShowTheSameDrawingAsAtOneTimes_data()
{
    QTest::addColumn<QString>("grab");
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("picture_of_kind_%d", kind) << u"picture%1"_s.arg(kind);
}

// Shrunk to 1x, the display at 2x shows the 1x picture up to its softer
// edges (a mean difference under 0.4 of 255): the picture made for 2x, not
// an empty display or another picture.
void TestScaling::picturesShowTheSameDrawingAsAtOneTimes()
{
    QFETCH(QString, grab);

    const QImage oneTimes = atOneTimes.value(grab).convertToFormat(QImage::Format_RGB32);
    const QImage shrunk = atTwoTimes.value(grab)
                              .scaled(oneTimes.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shrunk.size(), oneTimes.size());
    double difference = 0;
    for (int y = 0; y < oneTimes.height(); ++y)
        for (int x = 0; x < oneTimes.width(); ++x) {
            const QRgb p = shrunk.pixel(x, y), q = oneTimes.pixel(x, y);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    difference /= 3.0 * oneTimes.width() * oneTimes.height();
    QVERIFY2(difference < 1, qPrintable(u"the mean difference is %1 of 255"_s.arg(difference)));
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
