#include "expectedtexts.h"
#include "quizwindow.h"

#include "runtimeerror.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// What loading, picking and checking do when the catalogue breaks the rules
// the diode catalogue keeps.
class TestFaultyCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void loading_data();
    void loading();
    void tailThatIsNoNumberIsWrong();
    void kindRowWithoutStoreElementIsAnError();
    void rowPastSixteenBitsIsAnOverflow();
};

void TestFaultyCatalogue::loading_data()
{
    QTest::addColumn<QStringList>("keyRows");
    QTest::addColumn<QStringList>("definitions");
    QTest::addColumn<int>("error");
    QTest::newRow("empty_key_list") << QStringList{} << QStringList{} << 0;
    QTest::newRow("key_row_of_four_gives_empty_row")
        << QStringList{u"абв -01"_s, u" -02"_s} << QStringList{u""_s, u"абв"_s} << 0;
    // The short row sorts last, so the rows before it are already loaded.
    QTest::newRow("key_row_of_three_stops_loading")
        << QStringList{u"абв -01"_s, u"где -02"_s, u"я02"_s} << QStringList{u"абв"_s, u"где"_s} << 5;
    // A cut length is a signed 16-bit number: 32767 characters is the most it keeps.
    QTest::newRow("key_row_of_32771_characters_loads")
        << QStringList{u"абв -01"_s, QString(32767, u'я') + u" -02"_s} << QStringList{u"абв"_s, QString(32767, u'я')}
        << 0;
    QTest::newRow("key_row_of_32772_characters_overflows")
        << QStringList{u"абв -01"_s, QString(32768, u'я') + u" -02"_s} << QStringList{u"абв"_s} << 6;
    QStringList tooManyRows;
    for (int row = 0; row < 32768; ++row)
        tooManyRows << u"ред %1 -01"_s.arg(row, 5, 10, QChar(u'0'));
    QTest::newRow("key_list_of_32768_rows_overflows") << tooManyRows << QStringList{} << 6;
}

void TestFaultyCatalogue::loading()
{
    QFETCH(QStringList, keyRows);
    QFETCH(QStringList, definitions);
    QFETCH(int, error);
    QuizWindow quiz(withKeyRows(keyRows));
    int raised = 0;
    try {
        quiz.window.Form_Load();
    } catch (const RuntimeError &runtimeError) {
        raised = runtimeError.number();
    }
    QCOMPARE(raised, error);
    QCOMPARE(QuizWindow::rowsOf(quiz.definitionList()), definitions);
    QVERIFY(!quiz.keyList()->Visible());
}

void TestFaultyCatalogue::tailThatIsNoNumberIsWrong()
{
    QuizWindow quiz(withKeyRows({u"използва се за променлив кондензатор -ab"_s}));
    QVERIFY(quiz.start());
    pick(quiz.kindList(), 0);
    pick(quiz.definitionList(), 0);
    quiz.check();
    QCOMPARE(quiz.messageBox()->Text(), Expected::wrong);
    QCOMPARE(quiz.errors.count(), 0);
}

void TestFaultyCatalogue::kindRowWithoutStoreElementIsAnError()
{
    Catalogue catalogue = diodeCatalogue();
    catalogue.kindRows.append(u"единадесети"_s);
    QuizWindow quiz(catalogue);
    QVERIFY(quiz.start());

    pick(quiz.kindList(), 9);
    QCOMPARE(quiz.errors.count(), 0);
    pick(quiz.kindList(), 10);
    QCOMPARE(quiz.errors.count(), 1);
    QCOMPARE(quiz.errors.first().at(0).toInt(), 340);
    QVERIFY(quiz.errors.first().at(1).toString().contains(u"11"_s));
    // What happened before the error stays: the row is picked, the old picture shown.
    QCOMPARE(quiz.kindList()->ListIndex(), qint16(10));
    QCOMPARE(quiz.pictureDisplay()->Picture().get(), quiz.storeElement(10)->Picture().get());
}

void TestFaultyCatalogue::rowPastSixteenBitsIsAnOverflow()
{
    Catalogue catalogue = diodeCatalogue();
    while (catalogue.kindRows.size() < 32769)
        catalogue.kindRows.append(u"ред"_s);
    QuizWindow quiz(catalogue);
    QVERIFY(quiz.start());
    quiz.kindList()->setFocus();
    QTRY_VERIFY(quiz.kindList()->hasFocus());

    // Row 32768 exists, but no 16-bit row number can name it.
    QTest::keyClick(quiz.kindList(), Qt::Key_End);
    QCOMPARE(quiz.errors.count(), 1);
    QCOMPARE(quiz.errors.first().at(0).toInt(), 6);
    QVERIFY(rowsDrawnSelected(quiz.kindList()).isEmpty());
}

QTEST_MAIN(TestFaultyCatalogue)
#include "tst_faultycatalogue.moc"
