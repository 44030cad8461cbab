#include "expectedtexts.h"
#include "quizwindow.h"

#include "image.h"

#include <QTest>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

using namespace Expected;

class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    void loadingShowsDefinitionsOnly();
    void everyPair_data();
    void everyPair();
    void incompleteChoice_data();
    void incompleteChoice();
    void rightAnswerIsWrittenLineByLine();
    void kindPickShowsItsStoreElement();
    void pictureIsShownUnscaledFromTopLeft();
    void lightArrowsTellLedFromPhotodiode_data();
    void lightArrowsTellLedFromPhotodiode();
    void definitionPickSelectsSameKeyRow();
    void resetUnpicksThenWritesPrompt();
    void keyListClickChangesNothing();
};

void TestQuiz::loadingShowsDefinitionsOnly()
{
    QuizWindow quiz;
    QCOMPARE(QuizWindow::rowsOf(quiz.definitionList()), QStringList{placeholder});
    QVERIFY(quiz.start());

    QCOMPARE(QuizWindow::rowsOf(quiz.definitionList()), definitions);
    for (const QString &row : QuizWindow::rowsOf(quiz.definitionList()))
        QVERIFY2(!row.endsWith(u' '), qPrintable(row));
    QVERIFY(quiz.definitionList()->List(7).endsWith(u"напрежението"_s));

    QCOMPARE(QuizWindow::rowsOf(quiz.keyList()), keyRows);
    QVERIFY(!quiz.keyList()->Visible());
    QVERIFY(!quiz.keyList()->isVisible());
    QCOMPARE(QuizWindow::rowsOf(quiz.kindList()), kinds);

    for (ListBox *list : {quiz.kindList(), quiz.definitionList(), quiz.keyList()}) {
        QCOMPARE(list->ListIndex(), qint16(-1));
        QVERIFY(rowsDrawnSelected(list).isEmpty());
    }
    QVERIFY(!quiz.pictureDisplay()->Picture());
    QCOMPARE(quiz.messageBox()->Text(), assignment);
    QCOMPARE(quiz.errors.count(), 0);
}

void TestQuiz::everyPair_data()
{
    QTest::addColumn<int>("kindRow");
    QTest::addColumn<int>("definitionRow");
    QTest::addColumn<QString>("verdict");
    for (int kind = 0; kind < 10; ++kind) {
        for (int definition = 0; definition < 10; ++definition) {
            const bool right = definitionOfKind[kind] == definition;
            const QString verdict = right ? rightAnswer(kind) : wrong;
            QTest::addRow("kind_%d_definition_%d_%s", kind, definition, right ? "right" : "wrong")
                << kind << definition << verdict;
        }
    }
}

void TestQuiz::everyPair()
{
    QFETCH(int, kindRow);
    QFETCH(int, definitionRow);
    QFETCH(QString, verdict);
    QuizWindow quiz;
    QVERIFY(quiz.start());

    pick(quiz.kindList(), kindRow);
    pick(quiz.definitionList(), definitionRow);
    quiz.check();
    QCOMPARE(quiz.messageBox()->Text(), verdict);

    // Checking again replaces the text: still three lines, never six.
    quiz.check();
    QCOMPARE(quiz.messageBox()->Text(), verdict);
    // The pupil sees real line breaks, not CR characters.
    QVERIFY(!quiz.messageBox()->toPlainText().contains(u'\r'));
    QCOMPARE(quiz.messageBox()->toPlainText(), QString(verdict).replace(crlf, u"\n"_s));
    QCOMPARE(quiz.errors.count(), 0);
}

void TestQuiz::incompleteChoice_data()
{
    QTest::addColumn<int>("kindRow");
    QTest::addColumn<int>("definitionRow");
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("nothing_chosen") << -1 << -1 << false;
    QTest::newRow("kind_only") << 3 << -1 << false;
    QTest::newRow("definition_only") << -1 << 0 << false;
    QTest::newRow("reset_then_kind_only") << 3 << -1 << true;
}

void TestQuiz::incompleteChoice()
{
    QFETCH(int, kindRow);
    QFETCH(int, definitionRow);
    QFETCH(bool, resetFirst);
    QuizWindow quiz;
    QVERIFY(quiz.start());
    if (resetFirst) {
        // A full pair first, so the reset has a definition to take away.
        pick(quiz.kindList(), 0);
        pick(quiz.definitionList(), 5);
        quiz.clear();
    }
    if (kindRow >= 0)
        pick(quiz.kindList(), kindRow);
    if (definitionRow >= 0)
        pick(quiz.definitionList(), definitionRow);
    quiz.check();
    QCOMPARE(quiz.messageBox()->Text(), incomplete);
}

// A screen reader hears each change of the message box: a change that removes
// nothing is announced as the text it adds, so each line is heard once.
void TestQuiz::rightAnswerIsWrittenLineByLine()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    pick(quiz.kindList(), 6);
    pick(quiz.definitionList(), 2);
    QTextDocument *shown = quiz.messageBox()->document();
    QStringList heard;
    connect(shown, &QTextDocument::contentsChange, this, [&heard, shown](int position, int removed, int added) {
        heard << u"removes %1, adds \"%2\""_s.arg(removed).arg(shown->toPlainText().mid(position, added));
    });

    quiz.check();
    QCOMPARE(heard.mid(heard.size() - 2),
             (QStringList{u"removes 0, adds \"%1\n\""_s.arg(rightAnswer(6).section(crlf, 1, 1)),
                          u"removes 0, adds \"%1\n\""_s.arg(rightAnswer(6).section(crlf, 2, 2))}));
}

void TestQuiz::kindPickShowsItsStoreElement()
{
    // The picture sizes of kind rows 0 to 9: row 3 is the photograph, row 5 the triac.
    const QList<QSize> sizes = {{104, 43}, {103, 35}, {109, 38}, {138, 105}, {104, 46},
                                {150, 160}, {110, 60}, {103, 39}, {104, 46}, {109, 35}};
    QuizWindow quiz;
    QVERIFY(quiz.start());
    for (int row = 0; row < 10; ++row) {
        pick(quiz.kindList(), row);
        const auto shown = quiz.pictureDisplay()->Picture();
        QVERIFY(shown);
        // The very image object of store element row + 1, not a copy.
        QCOMPARE(shown.get(), quiz.storeElement(row + 1)->Picture().get());
        QCOMPARE(shown->size(), sizes[row]);
        QCOMPARE(quiz.pictureDisplay()->accessibleDescription(), kinds[row].trimmed());
    }
}

// Read from the screen the pupil looks at, after the events have run: a
// display that kept its old pixels after a pick would show there.
void TestQuiz::pictureIsShownUnscaledFromTopLeft()
{
    if (!screenCanBeRead())
        QSKIP("the screen cannot be read back here");
    QuizWindow quiz;
    QVERIFY(quiz.start());
    PictureBox *display = quiz.pictureDisplay();
    QTRY_COMPARE(quiz.onScreen(display).size(), QSize(129, 113));
    const QImage empty = quiz.onScreen(display);
    pick(quiz.kindList(), 2);
    const QImage picture = quiz.storeElement(3)->Picture()->pixmap(1.0).toImage();

    // The inner area starts inside the 2-pixel border; one picture pixel per
    // screen pixel. At 54,19 the picture differs from the empty display.
    QCOMPARE_NE(QColor(empty.pixel(2 + 54, 2 + 19)), QColor(picture.pixel(54, 19)));
    QTRY_COMPARE(QColor(quiz.onScreen(display).pixel(2 + 54, 2 + 19)), QColor(picture.pixel(54, 19)));
    const QImage shown = quiz.onScreen(display);
    for (const QPoint &at : {QPoint(0, 0), QPoint(108, 37), QPoint(54, 19), QPoint(20, 30)})
        QCOMPARE(QColor(shown.pixel(at + QPoint(2, 2))), QColor(picture.pixel(at)));
    // Right of and below the picture the display is as it was.
    QCOMPARE(shown.pixel(2 + 109, 2 + 5), empty.pixel(2 + 109, 2 + 5));
    QCOMPARE(shown.pixel(2 + 5, 2 + 38), empty.pixel(2 + 5, 2 + 38));

    // A picture larger than the display is cut off; the display keeps its size.
    pick(quiz.kindList(), 5);
    QCOMPARE(display->size(), QSize(129, 113));
    const QImage triacPicture = quiz.storeElement(6)->Picture()->pixmap(1.0).toImage();
    QTRY_COMPARE(QColor(quiz.onScreen(display).pixel(126, 110)), QColor(triacPicture.pixel(124, 108)));
    QCOMPARE(quiz.onScreen(display).pixel(128, 112), empty.pixel(128, 112));
}

void TestQuiz::lightArrowsTellLedFromPhotodiode_data()
{
    QTest::addColumn<int>("kindRow");
    QTest::addColumn<bool>("arrowsPointAway");
    QTest::newRow("light_emitting_diode_arrows_point_away") << 4 << true;
    QTest::newRow("photodiode_arrows_point_in") << 8 << false;
}

// The two drawings are of one size and differ only in their arrows, so only
// their pixels show which one the display got.
void TestQuiz::lightArrowsTellLedFromPhotodiode()
{
    if (!screenCanBeRead())
        QSKIP("the screen cannot be read back here");
    QFETCH(int, kindRow);
    QFETCH(bool, arrowsPointAway);
    QuizWindow quiz;
    QVERIFY(quiz.start());
    QTRY_COMPARE(quiz.onScreen(quiz.pictureDisplay()).size(), QSize(129, 113));
    const QImage empty = quiz.onScreen(quiz.pictureDisplay());
    pick(quiz.kindList(), kindRow);
    const QPoint inner = quiz.pictureDisplay()->contentsRect().topLeft();
    QTRY_VERIFY(quiz.onScreen(quiz.pictureDisplay()) != empty);
    const QImage shown = quiz.onScreen(quiz.pictureDisplay());

    // Arrow heads in picture pixels: at the upper right ends of the arrows
    // for light that leaves the diode, at the lower left ends, over the
    // triangle, for light that falls on it.
    const auto isInk = [&](QPoint at) { return qGray(shown.pixel(inner + at)) < 128; };
    for (const QPoint &head : {QPoint(58, 3), QPoint(65, 4)})
        QVERIFY2(isInk(head) == arrowsPointAway, qPrintable(u"upper right %1,%2"_s.arg(head.x()).arg(head.y())));
    for (const QPoint &head : {QPoint(54, 11), QPoint(61, 12)})
        QVERIFY2(isInk(head) != arrowsPointAway, qPrintable(u"lower left %1,%2"_s.arg(head.x()).arg(head.y())));
}

void TestQuiz::definitionPickSelectsSameKeyRow()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    for (int row : {2, 9, 0, 0}) {
        pick(quiz.definitionList(), row);
        QCOMPARE(int(quiz.keyList()->ListIndex()), row);
        QCOMPARE(int(quiz.definitionList()->ListIndex()), row);
    }
    QCOMPARE(quiz.kindList()->ListIndex(), qint16(-1));
    QVERIFY(!quiz.pictureDisplay()->Picture());
}

// What the pupil and a screen reader are told, in order: both shown lists
// lose their picks, then the verdict goes as a whole and the prompt comes.
void TestQuiz::resetUnpicksThenWritesPrompt()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    pick(quiz.kindList(), 6);
    pick(quiz.definitionList(), 2);
    quiz.check();
    const auto lastPicture = quiz.pictureDisplay()->Picture();

    QStringList told;
    const auto watchPicks = [&](ListBox *list, const QString &name) {
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [&told, list, name] {
            told << u"%1 picks %2"_s.arg(name).arg(list->selectionModel()->selectedRows().size());
        });
    };
    watchPicks(quiz.kindList(), u"kind list"_s);
    watchPicks(quiz.definitionList(), u"definition list"_s);
    QTextDocument *shown = quiz.messageBox()->document();
    connect(shown, &QTextDocument::contentsChange, this, [&told, shown] {
        told << u"message box shows \"%1\""_s.arg(shown->toPlainText());
    });

    quiz.clear();
    QCOMPARE(told, (QStringList{u"kind list picks 0"_s, u"definition list picks 0"_s, u"message box shows \"\""_s,
                                u"message box shows \"%1\""_s.arg(QString(prompt).replace(crlf, u"\n"_s))}));
    QCOMPARE(quiz.messageBox()->Text(), prompt);
    for (ListBox *list : {quiz.kindList(), quiz.definitionList(), quiz.keyList()}) {
        QCOMPARE(list->ListIndex(), qint16(-1));
        QVERIFY(rowsDrawnSelected(list).isEmpty());
    }
    // The display keeps the last picture.
    QCOMPARE(quiz.pictureDisplay()->Picture().get(), lastPicture.get());
    QCOMPARE(lastPicture.get(), quiz.storeElement(7)->Picture().get());

    // A reset with nothing picked writes the prompt again; a check then is incomplete.
    quiz.clear();
    QCOMPARE(quiz.messageBox()->Text(), prompt);
    quiz.check();
    QCOMPARE(quiz.messageBox()->Text(), incomplete);
}

void TestQuiz::keyListClickChangesNothing()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    pick(quiz.kindList(), 1);
    const QString before = quiz.messageBox()->Text();
    const auto picture = quiz.pictureDisplay()->Picture();

    // The key list's own click does nothing, even when assigned from code.
    quiz.keyList()->setListIndex(4);
    QCOMPARE(quiz.definitionList()->ListIndex(), qint16(-1));
    QCOMPARE(quiz.kindList()->ListIndex(), qint16(1));
    QCOMPARE(quiz.messageBox()->Text(), before);
    QCOMPARE(quiz.pictureDisplay()->Picture().get(), picture.get());
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
