#include "screenreadback.h"
#include "textbox.h"

#include <QCommonStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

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
    void boxOffScreenShowsItsTextOnceShown_data();
    void boxOffScreenShowsItsTextOnceShown();
    void scrollBarIsRightBeforeTheFirstPaint();
    void scrollBarShowsWhatTheLastTextNeeds_data();
    void scrollBarShowsWhatTheLastTextNeeds();
};

namespace {

QString manyLines(int count)
{
    QString text;
    for (int line = 1; line <= count; ++line)
        text += u"ред %1 от дълъг текст\r\n"_s.arg(line);
    return text;
}

// Qt's style of that name; a style of unknown looks for no name.
std::unique_ptr<QStyle> styleNamed(const QString &name)
{
    if (name.isEmpty())
        return std::make_unique<QCommonStyle>();
    return std::unique_ptr<QStyle>(QStyleFactory::create(name));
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
    box.resize(449, 121);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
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

void TestTextBox::boxOffScreenShowsItsTextOnceShown_data()
{
    QTest::addColumn<bool>("hiddenOnPurpose");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("shown");
    const QStringList quotation{u"Неприятното в това да си първият. \r\n"_s};
    const QStringList verdict{u"Название: тиристор\r\n"_s, u"Название: тиристор\r\nВерен избор\r\n"_s};
    for (const bool hidden : {true, false}) {
        const char *where = hidden ? "hidden_box" : "window_not_shown_yet";
        QTest::addRow("%s_one_write", where) << hidden << quotation << u"Неприятното в това да си първият. \n"_s;
        QTest::addRow("%s_verdict_line_by_line", where) << hidden << verdict << u"Название: тиристор\nВерен избор\n"_s;
    }
}

// A box off screen holds its text before it shows it.
void TestTextBox::boxOffScreenShowsItsTextOnceShown()
{
    QFETCH(bool, hiddenOnPurpose);
    QFETCH(QStringList, writes);
    QFETCH(QString, shown);
    QWidget host;
    host.resize(300, 200);
    TextBox box(&host);
    box.setGeometry(0, 0, 300, 200);
    if (hiddenOnPurpose)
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

// A text taller than the box, written before the window shows: the scroll
// bar must be right when the window first shows, not corrected by the first
// paint, which would draw the bar a second time.
void TestTextBox::scrollBarIsRightBeforeTheFirstPaint()
{
    QWidget host;
    host.resize(460, 130);
    TextBox box(&host);
    box.setGeometry(0, 0, 449, 121);
    // Wrapped paragraphs above short lines: the lines at the bottom fill the
    // box before the wrapped ones are laid out.
    const QString wrapped = u"Проектът да показва название, определение и стилизирано изображение на няколко вида (>5) диоди.\r\n"_s;
    box.setText(wrapped + wrapped + wrapped + manyLines(6));

    host.show();
    const int maximumAtShow = box.verticalScrollBar()->maximum();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.grab();
    QVERIFY2(maximumAtShow > 0, "the text is taller than the box");
    QCOMPARE(box.verticalScrollBar()->maximum(), maximumAtShow);
}

void TestTextBox::scrollBarShowsWhatTheLastTextNeeds_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("writes");

    const QString name = u"Название: тиристор\r\n"_s;
    const QString definition = u"Определение: за превключвател при високо напрежение/мощност\r\n"_s;
    const QStringList rightAnswer = {name, name + definition, name + definition + u"Верен избор\r\n"_s};
    const QString wrong = u"Грешен избор!!!\r\n"_s;
    QTest::newRow("answer_after_answer") << u"Fusion"_s << rightAnswer.last() << rightAnswer;
    QTest::newRow("answer_after_wrong_choice") << u"Windows"_s << wrong << rightAnswer;
    QTest::newRow("long_text_after_short") << u"Fusion"_s << wrong << QStringList{manyLines(30)};
    QTest::newRow("short_text_after_long") << u"Fusion"_s << manyLines(30) << QStringList{wrong};
    QTest::newRow("answer_in_a_style_of_unknown_looks") << QString() << wrong << rightAnswer;
}

// After a text is written line by line, or replaces a longer or shorter one,
// the window shows the scroll bar of a box that had the text when it was shown.
void TestTextBox::scrollBarShowsWhatTheLastTextNeeds()
{
    if (!screenCanBeRead())
        QSKIP("the screen cannot be read back here");
    QFETCH(QString, style);
    QFETCH(QString, before);
    QFETCH(QStringList, writes);
    const std::unique_ptr<QStyle> looks = styleNamed(style);
    QVERIFY(looks);

    QWidget host;
    host.setStyle(looks.get());
    host.resize(460, 260);
    auto *written = new TextBox(&host);
    auto *given = new TextBox(&host);
    for (TextBox *box : {written, given})
        box->setStyle(looks.get());
    written->setGeometry(0, 0, 449, 121);
    given->setGeometry(0, 130, 449, 121);
    given->setText(writes.last());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    written->setText(before);
    host.grab();
    QCoreApplication::processEvents();

    for (const QString &write : writes)
        written->setText(write);
    // What the window shows, not what the bars would draw now.
    const auto onScreen = [&host](const QScrollBar *shown) {
        const QRect place(shown->mapTo(&host, QPoint(0, 0)), shown->size());
        return host.screen()->grabWindow(host.winId(), place.x(), place.y(), place.width(), place.height()).toImage();
    };
    QTRY_COMPARE(onScreen(written->verticalScrollBar()), onScreen(given->verticalScrollBar()));
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
