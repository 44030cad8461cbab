#include "pixelart.h"

#include "icon/hamburger.xpm"

#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

// Art for the table below, each as Qt reads XPM.
namespace art {
const char *const twoCharsPerPixel[] = {"2 2 2 2", "aa c #102030", "bb c None", "aabb", "bbaa"};
const char *const namedColour[] = {"2 1 2 1", "r c red", "n c None", "rn"};
const char *const lowercaseHex[] = {"3 1 3 1", "x c #a0b0c0", "y c #0f0f0f", ". c None", "xy."};
const char *const hotSpot[] = {"1 1 1 1 0 0", "# c #FF8800", "#"};
const char *const twelveDigitColour[] = {"1 1 1 1", "# c #FFFF80800000", "#"};
const char *const monoKeyOnly[] = {"1 1 1 1", "# m #000000", "#"};
const char *const plainThreeColours[] = {"3 2 3 1", "a c #FF0000", "b c #00FF00", "  c None", "ab ", " ba"};
} // namespace art

using Art = const char *const *;
Q_DECLARE_METATYPE(Art)

class TestPixelArt : public QObject
{
    Q_OBJECT

private slots:
    void drawsWhatQtDraws_data();
    void drawsWhatQtDraws();
};

void TestPixelArt::drawsWhatQtDraws_data()
{
    QTest::addColumn<Art>("xpm");
    QTest::newRow("the window icon") << Art(hamburger);
    QTest::newRow("three colours, one transparent") << Art(art::plainThreeColours);
    QTest::newRow("lower-case hexadecimal") << Art(art::lowercaseHex);
    QTest::newRow("two characters a pixel") << Art(art::twoCharsPerPixel);
    QTest::newRow("a colour by name") << Art(art::namedColour);
    QTest::newRow("a hot spot in the header") << Art(art::hotSpot);
    QTest::newRow("four digits a channel") << Art(art::twelveDigitColour);
    QTest::newRow("a monochrome key only") << Art(art::monoKeyOnly);
}

// Whatever the art, the pixels are those of Qt's own XPM reader.
void TestPixelArt::drawsWhatQtDraws()
{
    QFETCH(Art, xpm);
    const QImage expected = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    const QImage drawn = imageFromPixelArt(xpm);
    QCOMPARE(drawn.size(), expected.size());
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32), expected);
}

QTEST_GUILESS_MAIN(TestPixelArt)
#include "tst_pixelart.moc"
