#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

// The build derives the platform icons from the pixel-art source; these
// checks read the derived files back with Qt's own decoders and compare
// them with the source, pixel by pixel.

namespace {

QImage iconSource()
{
    return QImage(QStringLiteral(":/icon/hamburger.xpm")).convertToFormat(QImage::Format_ARGB32);
}

QString iconFile(const QString &relativePath)
{
    return QStringLiteral(ICON_DIR "/") + relativePath;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void icoMatchesThePixelArt();
    void icoIsPalettedWithMask();
    void desktopPngKeepsThePixelArtCrisp_data();
    void desktopPngKeepsThePixelArtCrisp();
};

void TestIcons::icoMatchesThePixelArt()
{
    const QImage source = iconSource();
    QVERIFY(!source.isNull());
    QImageReader reader(iconFile(QStringLiteral("diodes.ico")), "ico");
    const QImage ico = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!ico.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(ico.size(), QSize(32, 32));

    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb expected = source.pixel(x, y);
            const QRgb actual = ico.pixel(x, y);
            const bool same = qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected;
            if (!same)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, not #%4")
                                     .arg(x).arg(y).arg(actual, 8, 16, QLatin1Char('0'))
                                     .arg(expected, 8, 16, QLatin1Char('0'))));
        }
}

// Older Windows shells want a palette image with an AND mask rather than
// 32-bit pixels with alpha.
void TestIcons::icoIsPalettedWithMask()
{
    QFile file(iconFile(QStringLiteral("diodes.ico")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray ico = file.readAll();
    QVERIFY(ico.size() >= 62);
    const auto *bytes = reinterpret_cast<const uchar *>(ico.constData());

    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), quint16(1));  // an icon, not a cursor
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 4), quint16(1));  // one image
    QCOMPARE(int(bytes[6]), 32);
    QCOMPARE(int(bytes[7]), 32);
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 18);
    QVERIFY(offset + 40 <= quint32(ico.size()));
    QCOMPARE(qFromLittleEndian<quint16>(bytes + offset + 14), quint16(8)); // bits per pixel
    // Pixel rows and mask rows follow the 256-entry palette: 32 x 32 bytes
    // of indices and 32 rows of 4 mask bytes.
    QCOMPARE(quint32(ico.size()), offset + 40 + 256 * 4 + 32 * 32 + 32 * 4);
}

void TestIcons::desktopPngKeepsThePixelArtCrisp_data()
{
    QTest::addColumn<int>("size");

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("hicolor_%dx%d", size, size) << size;
}

// Nearest-neighbour scaling only repeats or drops source pixels, so every
// pixel of a derived PNG is a pixel of the source; smoothing would blend
// new colours and half-transparent edges into it.
void TestIcons::desktopPngKeepsThePixelArtCrisp()
{
    QFETCH(int, size);

    const QImage source = iconSource();
    QSet<QRgb> sourcePixels;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            sourcePixels.insert(qAlpha(source.pixel(x, y)) == 0 ? 0u : source.pixel(x, y));

    const QString path = iconFile(QStringLiteral("hicolor/%1x%1/apps/diodes.png").arg(size));
    const QImage png = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!png.isNull(), qPrintable(path));
    QCOMPARE(png.size(), QSize(size, size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = qAlpha(png.pixel(x, y)) == 0 ? 0u : png.pixel(x, y);
            if (!sourcePixels.contains(pixel))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, not a colour of the source")
                                     .arg(x).arg(y).arg(pixel, 8, 16, QLatin1Char('0'))));
        }
    QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(png.pixel(size / 2, size / 2)), 255);
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
