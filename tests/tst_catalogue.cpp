#include "catalogue.h"
#include "diodecatalogue.h"
#include "expectedtexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The catalogue's texts and pictures, checked whole against values typed in
// from the requirement.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void fixedTexts();
    void pictureOfEachKind();
    void pnIsWrittenInLatin();
};

void TestCatalogue::rows()
{
    const Catalogue catalogue = diodeCatalogue();
    QCOMPARE(catalogue.kindRows, Expected::kinds);
    QCOMPARE(catalogue.keyRows, Expected::keyRows);
    QCOMPARE(catalogue.placeholderRow, Expected::placeholder);
}

void TestCatalogue::fixedTexts()
{
    const Catalogue catalogue = diodeCatalogue();
    // Line by line first, for a readable failure; then whole, line breaks included.
    QCOMPARE(catalogue.assignmentText.split(u"\r\n"_s), Expected::assignment.split(u"\r\n"_s));
    QCOMPARE(catalogue.assignmentText, Expected::assignment);
    QCOMPARE(catalogue.quotation, Expected::quotation);
}

void TestCatalogue::pictureOfEachKind()
{
    // The light-emitting diode and the photodiode have drawings of one size
    // that differ only in their arrows: nothing but this table tells them apart.
    const Catalogue catalogue = diodeCatalogue();
    QCOMPARE(catalogue.picturePaths, Expected::pictures);
    // The icon: 32 x 32 pixels in 18 colours, one character a pixel, as its
    // pixel art's first line states; tst_window compares its pixels.
}

void TestCatalogue::pnIsWrittenInLatin()
{
    const Catalogue catalogue = diodeCatalogue();
    const QString latin = QStringLiteral("p-n");
    int rowsWithLatin = 0;
    for (const QString &row : catalogue.keyRows) {
        rowsWithLatin += row.contains(latin) ? 1 : 0;
        // Cyrillic р and п must not pose as the junction's letters.
        QVERIFY(!row.contains(QStringLiteral("р-п")));
        QVERIFY(!row.contains(QStringLiteral("р-n")));
        QVERIFY(!row.contains(QStringLiteral("p-п")));
        for (const QChar c : row)
            if (c.isLetter() && c.unicode() < 0x0400)
                QVERIFY2(c == QLatin1Char('p') || c == QLatin1Char('n'), qPrintable(row));
    }
    QCOMPARE(rowsWithLatin, 3);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
