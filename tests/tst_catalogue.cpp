#include "catalogue.h"
#include "diodecatalogue.h"

#include <QTest>

// The catalogue's texts, checked character for character against values
// typed in from the requirement.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void kindRows_data();
    void kindRows();
    void keyRows_data();
    void keyRows();
    void fixedTexts();
    void pnIsWrittenInLatin();
};

void TestCatalogue::kindRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("varicap_keeps_blank") << 0 << QStringLiteral("варикап ") << 8;
    QTest::newRow("schottky_keeps_blank") << 1 << QStringLiteral("диод на Шотки ") << 14;
    QTest::newRow("rectifier_ends_in_letter") << 2 << QStringLiteral("изправителен диод") << 17;
    QTest::newRow("laser_ends_in_letter") << 3 << QStringLiteral("лазерен диод") << 12;
    QTest::newRow("led_keeps_blank") << 4 << QStringLiteral("светодиод ") << 10;
    QTest::newRow("triac_keeps_blank") << 5 << QStringLiteral("симистор ") << 9;
    QTest::newRow("thyristor_ends_in_letter") << 6 << QStringLiteral("тиристор") << 8;
    QTest::newRow("tunnel_keeps_blank") << 7 << QStringLiteral("тунелен диод ") << 13;
    QTest::newRow("photodiode_keeps_blank") << 8 << QStringLiteral("фотодиод ") << 9;
    QTest::newRow("zener_keeps_blank") << 9 << QStringLiteral("ценеров диод ") << 13;
}

void TestCatalogue::kindRows()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, length);
    const Catalogue catalogue = diodeCatalogue();
    QCOMPARE(catalogue.kindRows.size(), 10);
    QCOMPARE(catalogue.kindRows.at(row), text);
    QCOMPARE(catalogue.kindRows.at(row).size(), length);
}

void TestCatalogue::keyRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("laser_tail_04") << 0 << QStringLiteral("в който активната среда е полупроводник -04") << 43;
    QTest::newRow("triac_tail_06") << 1 << QStringLiteral("за комутиране/регулиране на високо напрежение и ток -06") << 55;
    QTest::newRow("thyristor_tail_07") << 2 << QStringLiteral("за превключвател при високо напрежение/мощност -07") << 50;
    QTest::newRow("photodiode_tail_09")
        << 3 << QStringLiteral("запушеният p-n преход се отпушва при облъчване със светлина -09") << 63;
    QTest::newRow("led_tail_05") << 4 << QStringLiteral("излъчва светлина при право свързване -05") << 40;
    QTest::newRow("varicap_tail_01") << 5 << QStringLiteral("използва се за променлив кондензатор -01") << 40;
    QTest::newRow("tunnel_tail_08") << 6 << QStringLiteral("имат p-n преход с малка ширина -08") << 34;
    QTest::newRow("zener_tail_dot_10")
        << 7 << QStringLiteral("обратим пробив на p-n преход., за стабилизиране на напрежението.-10") << 67;
    QTest::newRow("rectifier_tail_03") << 8 << QStringLiteral("пропуска ток само в едната посока (вентилен ефект) -03") << 54;
    QTest::newRow("schottky_tail_02") << 9 << QStringLiteral("с по-голямо бързодействие от обикновените диоди -02") << 51;
}

void TestCatalogue::keyRows()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, length);
    const Catalogue catalogue = diodeCatalogue();
    QCOMPARE(catalogue.keyRows.size(), 10);
    QCOMPARE(catalogue.keyRows.at(row), text);
    QCOMPARE(catalogue.keyRows.at(row).size(), length);
}

void TestCatalogue::fixedTexts()
{
    const Catalogue catalogue = diodeCatalogue();
    QCOMPARE(catalogue.placeholderRow, QStringLiteral("Тук няма нищо"));

    QCOMPARE(catalogue.assignmentText.size(), 339);
    const QStringList lines = catalogue.assignmentText.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines.at(0).size(), 91);
    QCOMPARE(lines.at(1).size(), 72);
    QCOMPARE(lines.at(2).size(), 95);
    QCOMPARE(lines.at(3).size(), 73);
    QVERIFY(lines.at(2).contains(QStringLiteral("(>5)")));
    QVERIFY(!catalogue.assignmentText.contains(QStringLiteral(" \r\n")));

    QCOMPARE(catalogue.quotation.size(), 114);
    QVERIFY(catalogue.quotation.endsWith(QStringLiteral("било. \r\n")));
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
