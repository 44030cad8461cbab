#include "catalogue.h"
#include "diodecatalogue.h"
#include "expectedtexts.h"

#include <QTest>

// The catalogue's texts, checked character for character against values
// typed in from the requirement.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void fixedTexts();
    void pictureOfEachKind();
    void pnIsWrittenInLatin();
};

void TestCatalogue::rows_data()
{
    QTest::addColumn<bool>("kindList");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("kind_varicap_keeps_blank") << true << 0 << QStringLiteral("варикап ") << 8;
    QTest::newRow("kind_schottky_keeps_blank") << true << 1 << QStringLiteral("диод на Шотки ") << 14;
    QTest::newRow("kind_rectifier_ends_in_letter") << true << 2 << QStringLiteral("изправителен диод") << 17;
    QTest::newRow("kind_laser_ends_in_letter") << true << 3 << QStringLiteral("лазерен диод") << 12;
    QTest::newRow("kind_led_keeps_blank") << true << 4 << QStringLiteral("светодиод ") << 10;
    QTest::newRow("kind_triac_keeps_blank") << true << 5 << QStringLiteral("симистор ") << 9;
    QTest::newRow("kind_thyristor_ends_in_letter") << true << 6 << QStringLiteral("тиристор") << 8;
    QTest::newRow("kind_tunnel_keeps_blank") << true << 7 << QStringLiteral("тунелен диод ") << 13;
    QTest::newRow("kind_photodiode_keeps_blank") << true << 8 << QStringLiteral("фотодиод ") << 9;
    QTest::newRow("kind_zener_keeps_blank") << true << 9 << QStringLiteral("ценеров диод ") << 13;
    QTest::newRow("key_laser_tail_04") << false << 0 << QStringLiteral("в който активната среда е полупроводник -04") << 43;
    QTest::newRow("key_triac_tail_06") << false << 1 << QStringLiteral("за комутиране/регулиране на високо напрежение и ток -06") << 55;
    QTest::newRow("key_thyristor_tail_07") << false << 2 << QStringLiteral("за превключвател при високо напрежение/мощност -07") << 50;
    QTest::newRow("key_photodiode_tail_09")
        << false << 3 << QStringLiteral("запушеният p-n преход се отпушва при облъчване със светлина -09") << 63;
    QTest::newRow("key_led_tail_05") << false << 4 << QStringLiteral("излъчва светлина при право свързване -05") << 40;
    QTest::newRow("key_varicap_tail_01") << false << 5 << QStringLiteral("използва се за променлив кондензатор -01") << 40;
    QTest::newRow("key_tunnel_tail_08") << false << 6 << QStringLiteral("имат p-n преход с малка ширина -08") << 34;
    QTest::newRow("key_zener_tail_dot_10")
        << false << 7 << QStringLiteral("обратим пробив на p-n преход., за стабилизиране на напрежението.-10") << 67;
    QTest::newRow("key_rectifier_tail_03") << false << 8 << QStringLiteral("пропуска ток само в едната посока (вентилен ефект) -03") << 54;
    QTest::newRow("key_schottky_tail_02") << false << 9 << QStringLiteral("с по-голямо бързодействие от обикновените диоди -02") << 51;
}

void TestCatalogue::rows()
{
    QFETCH(bool, kindList);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, length);
    const Catalogue catalogue = diodeCatalogue();
    const QStringList &rows = kindList ? catalogue.kindRows : catalogue.keyRows;
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.at(row), text);
    QCOMPARE(rows.at(row).size(), length);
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

void TestCatalogue::pictureOfEachKind()
{
    // The light-emitting diode and the photodiode have drawings of one size
    // that differ only in their arrows: nothing but this table tells them apart.
    const Catalogue catalogue = diodeCatalogue();
    QCOMPARE(catalogue.picturePaths, Expected::pictures);
    QCOMPARE(catalogue.iconPath, Expected::icon);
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
