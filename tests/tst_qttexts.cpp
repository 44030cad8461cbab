#include "expectedtexts.h"
#include "quizwindow.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Qt's own texts that a pupil can meet read in Bulgarian, in the program as
// its own start-up runs it: the text boxes' context menu and the button of
// the message for a run-time error.
class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void textBoxMenuReadsInBulgarian_data();
    void textBoxMenuReadsInBulgarian();
    void errorMessageButtonReadsInBulgarian();
};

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

    QStringList texts;
    bool copyEnabled = !withSelection;
    QTimer::singleShot(0, this, [&] {
        Merovan *window = startedWindow();
        if (!window) {
            QCoreApplication::exit(2);
            return;
        }
        auto *box = window->findChild<TextBox *>(u"messageBox"_s);
        if (withSelection)
            box->selectAll();
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        copyEnabled = !menu->actions().isEmpty() && menu->actions().first()->isEnabled();
        window->close();
    });
    QCOMPARE(runDiodes(diodeCatalogue()), 0);
    QCOMPARE(texts, actions);
    QCOMPARE(copyEnabled, withSelection);
}

void TestQtTexts::errorMessageButtonReadsInBulgarian()
{
    // A kind row without a picture: picking it is a run-time error.
    Catalogue catalogue = diodeCatalogue();
    catalogue.kindRows << u"единадесети"_s;
    QString message;
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
        Merovan *window = startedWindow();
        if (!window) {
            QCoreApplication::exit(2);
            return;
        }
        // The message is modal and comes inside the pick: read it once it
        // shows, then answer it as the pupil would.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            message = box->text();
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        });
        pick(window->findChild<ListBox *>(u"kindList"_s), 10);
        if (message.isEmpty())
            window->close();
    });
    QCOMPARE(runDiodes(catalogue), 1);
    // The message's first words: its number.
    const QString number = Expected::runtimeError("kind_row_without_store_element").section(u':', 0, 0);
    QVERIFY2(message.startsWith(number), qPrintable(message));
    QCOMPARE(buttons, QStringList{Expected::text({"runtimeErrorButton"})});
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
