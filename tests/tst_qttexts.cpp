#include "quizwindow.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Qt's own texts that a pupil can meet read in Bulgarian once start-up has
// put them into Bulgarian: the text boxes' context menu and the button of
// the error message.
class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textBoxMenuReadsInBulgarian_data();
    void textBoxMenuReadsInBulgarian();
    void errorMessageButtonReadsInBulgarian();
};

void TestQtTexts::initTestCase()
{
    translateQtTexts();
}

void TestQtTexts::textBoxMenuReadsInBulgarian_data()
{
    QTest::addColumn<bool>("withSelection");
    QTest::addColumn<QStringList>("actions");

    // Typed in from Debian's Bulgarian Qt translation; the box is read-only.
    QTest::newRow("nothing_selected") << false << QStringList{u"&Копиране\tCtrl+C"_s, u"Избиране на всичко\tCtrl+A"_s};
    QTest::newRow("text_selected") << true << QStringList{u"&Копиране\tCtrl+C"_s, u"Избиране на всичко\tCtrl+A"_s};
}

void TestQtTexts::textBoxMenuReadsInBulgarian()
{
    QFETCH(bool, withSelection);
    QFETCH(QStringList, actions);

    QuizWindow quiz;
    QVERIFY(quiz.start());
    TextBox *box = quiz.messageBox();
    if (withSelection)
        box->selectAll();
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    QCOMPARE(texts, actions);
    QCOMPARE(menu->actions().first()->isEnabled(), withSelection);
}

void TestQtTexts::errorMessageButtonReadsInBulgarian()
{
    QString buttonText;
    // The message is modal: read it once it shows, then answer it.
    QTimer::singleShot(0, this, [&buttonText] {
        auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!message)
            return;
        if (QAbstractButton *ok = message->button(QMessageBox::Ok))
            buttonText = ok->text();
        message->accept();
    });
    QMessageBox::critical(nullptr, u"Полупроводникови диоди"_s, u"Грешка при изпълнение 6:\nПрепълване"_s);
    QCOMPARE(buttonText, u"Добре"_s);
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
