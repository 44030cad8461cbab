#include "textbox.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

// A write that only adds lines is applied as an addition, so that a screen
// reader hears the new line alone; what the pupil sees must not differ from
// writing the whole text at once.
class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    void writesLookLikeFullReplacements_data();
    void writesLookLikeFullReplacements();
    void addedLineIsTheOnlyChange_data();
    void addedLineIsTheOnlyChange();
    void hiddenBoxShowsItsTextOnceShown_data();
    void hiddenBoxShowsItsTextOnceShown();
};

namespace {

QString manyLines(int count)
{
    QString text;
    for (int line = 1; line <= count; ++line)
        text += u"ред %1 от дълъг текст\r\n"_s.arg(line);
    return text;
}

} // namespace

void TestTextBox::writesLookLikeFullReplacements_data()
{
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<bool>("pupilScrollsAndSelectsFirst");

    const QStringList rightAnswer = {
        u"Название: тиристор\r\n"_s,
        u"Название: тиристор\r\nОпределение: за превключвател при високо напрежение/мощност\r\n"_s,
        u"Название: тиристор\r\nОпределение: за превключвател при високо напрежение/мощност\r\nВерен избор\r\n"_s,
    };
    QTest::newRow("verdict_written_line_by_line") << rightAnswer << false;
    QTest::newRow("line_added_below_a_scrolled_selection")
        << QStringList{manyLines(30), manyLines(31)} << true;
    QTest::newRow("same_text_written_twice")
        << QStringList{u"Непълен избор!\r\n"_s, u"Непълен избор!\r\n"_s} << true;
    QTest::newRow("text_without_final_line_break_then_more")
        << QStringList{u"Непълен"_s, u"Непълен избор!\r\n"_s} << false;
    QTest::newRow("shorter_text_replaces") << QStringList{manyLines(30), u"Грешен избор!!!\r\n"_s} << true;
    QTest::newRow("cr_lf_split_across_writes")
        << QStringList{u"Верен избор\r"_s, u"Верен избор\r\nНаправете своя избор!\r\n"_s} << false;
}

void TestTextBox::writesLookLikeFullReplacements()
{
    QFETCH(QStringList, writes);
    QFETCH(bool, pupilScrollsAndSelectsFirst);

    QWidget host;
    host.setFocusPolicy(Qt::StrongFocus);
    host.resize(460, 260);
    TextBox written(&host);
    TextBox replaced(&host);
    written.setGeometry(0, 0, 449, 121);
    replaced.setGeometry(0, 130, 449, 121);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Neither box shows a text cursor; the comparison is of what they show.
    host.setFocus();

    for (qsizetype i = 0; i < writes.size(); ++i) {
        if (i == writes.size() - 1 && pupilScrollsAndSelectsFirst) {
            written.verticalScrollBar()->setValue(written.verticalScrollBar()->maximum());
            QTextCursor selection = written.textCursor();
            selection.setPosition(2);
            selection.setPosition(9, QTextCursor::KeepAnchor);
            written.setTextCursor(selection);
        }
        written.setText(writes.at(i));
    }
    replaced.setText(writes.last());

    QCOMPARE(written.Text(), writes.last());
    QCOMPARE(written.toPlainText(), replaced.toPlainText());
    QCOMPARE(written.document()->blockCount(), replaced.document()->blockCount());
    QCOMPARE(written.verticalScrollBar()->value(), 0);
    QCOMPARE(written.textCursor().position(), 0);
    QVERIFY(!written.textCursor().hasSelection());
    QCOMPARE(written.grab().toImage(), replaced.grab().toImage());
}

void TestTextBox::addedLineIsTheOnlyChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("heard");

    const QString name = u"Название: тиристор\r\n"_s;
    const QString definition = u"Определение: за превключвател при високо напрежение/мощност\r\n"_s;
    QTest::newRow("second_line_of_a_verdict")
        << name << definition << u"Определение: за превключвател при високо напрежение/мощност\n"_s;
    QTest::newRow("third_line_of_a_verdict") << name + definition << u"Верен избор\r\n"_s << u"Верен избор\n"_s;
    QTest::newRow("line_below_thirty_lines")
        << manyLines(30) << u"ред 31 от дълъг текст\r\n"_s << u"ред 31 от дълъг текст\n"_s;
}

// Qt turns each change of the document into what a screen reader hears: a
// change that removes nothing is announced as the text it inserts.
void TestTextBox::addedLineIsTheOnlyChange()
{
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(QString, heard);

    TextBox box(nullptr);
    box.setText(before);
    const int end = int(box.toPlainText().size());
    QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
    box.setText(before + line);

    QCOMPARE(changes.size(), 1);
    const int position = changes.first().at(0).toInt();
    const int removed = changes.first().at(1).toInt();
    const int added = changes.first().at(2).toInt();
    QCOMPARE(position, end);
    QCOMPARE(removed, 0);
    QCOMPARE(box.toPlainText().mid(position, added), heard);
}

void TestTextBox::hiddenBoxShowsItsTextOnceShown_data()
{
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one_write") << QStringList{u"Неприятното в това да си първият. \r\n"_s}
                               << u"Неприятното в това да си първият. \n"_s;
    QTest::newRow("verdict_line_by_line")
        << QStringList{u"Название: тиристор\r\n"_s, u"Название: тиристор\r\nВерен избор\r\n"_s}
        << u"Название: тиристор\nВерен избор\n"_s;
}

// A box hidden on purpose holds its text before it shows it.
void TestTextBox::hiddenBoxShowsItsTextOnceShown()
{
    QFETCH(QStringList, writes);
    QFETCH(QString, shown);
    QWidget host;
    host.resize(300, 200);
    TextBox box(&host);
    box.setGeometry(0, 0, 300, 200);
    box.hide();
    for (const QString &write : writes)
        box.setText(write);
    QCOMPARE(box.Text(), writes.last());

    box.show();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(box.toPlainText(), shown);
    QCOMPARE(box.Text(), writes.last());
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
