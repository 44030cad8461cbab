#include "quizwindow.h"

#include "runtimeerror.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

Catalogue withKeyRows(const QStringList &keyRows)
{
    Catalogue catalogue = diodeCatalogue();
    catalogue.keyRows = keyRows;
    return catalogue;
}


} // namespace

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
    quiz.pick(quiz.kindList(), 0);
    quiz.pick(quiz.definitionList(), 0);
    quiz.check();
    QCOMPARE(quiz.messageBox()->Text(), u"Грешен избор!!!\r\n"_s);
    QCOMPARE(quiz.errors.count(), 0);
}

void TestFaultyCatalogue::kindRowWithoutStoreElementIsAnError()
{
    Catalogue catalogue = diodeCatalogue();
    catalogue.kindRows.append(u"единадесети"_s);
    QuizWindow quiz(catalogue);
    QVERIFY(quiz.start());

    quiz.pick(quiz.kindList(), 9);
    QCOMPARE(quiz.errors.count(), 0);
    quiz.pick(quiz.kindList(), 10);
    QCOMPARE(quiz.errors.count(), 1);
    QCOMPARE(quiz.errors.first().at(0).toInt(), 340);
    QVERIFY(quiz.errors.first().at(1).toString().contains(u"11"_s));
    // What happened before the error stays: the row is picked, the old picture shown.
    QCOMPARE(quiz.kindList()->ListIndex(), qint16(10));
    QCOMPARE(quiz.pictureDisplay()->Picture().get(), quiz.storeElement(10)->Picture().get());
}

QTEST_MAIN(TestFaultyCatalogue)
#include "tst_faultycatalogue.moc"
