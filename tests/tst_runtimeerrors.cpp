#include "expectedtexts.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Every run-time error a faulty catalogue can lead to, in the real start-up
// run as its own process (faultydiodes): one message with the error's number
// and description, then the end of the program with a failing status, and
// whatever the handler had done before the error still in place.
class TestRuntimeErrors : public QObject
{
    Q_OBJECT

private slots:
    void faultyCatalogue_data();
    void faultyCatalogue();
};

void TestRuntimeErrors::faultyCatalogue_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("seen");

    QTest::newRow("key_row_of_three_characters")
        << Expected::runtimeError("key_row_of_three_characters")
        << QStringList{u"window shown: no"_s, u"key list shown: no"_s, u"definition rows: 4"_s,
                       u"last definition row: запушеният p-n преход се отпушва при облъчване със светлина"_s};
    QTest::newRow("key_row_of_32772_characters")
        << Expected::runtimeError("key_row_of_32772_characters")
        << QStringList{u"window shown: no"_s, u"definition rows: 7"_s,
                       u"last definition row: имат p-n преход с малка ширина"_s};
    // The key list cannot count its rows in 16 bits; the placeholder row is already gone.
    QTest::newRow("key_list_of_32768_rows")
        << Expected::runtimeError("key_list_of_32768_rows")
        << QStringList{u"window shown: no"_s, u"definition rows: 0"_s};
    QTest::newRow("kind_row_without_store_element")
        << Expected::runtimeError("kind_row_without_store_element")
        << QStringList{u"window shown: yes"_s, u"kind ListIndex: 10"_s, u"picture: store element 4"_s,
                       u"definition rows: 10"_s};
    // Kind row 32767 has no kind number in 16 bits.
    QTest::newRow("kind_list_of_32768_rows")
        << Expected::runtimeError("kind_list_of_32768_rows")
        << QStringList{u"window shown: yes"_s, u"kind ListIndex: 32767"_s, u"picture: store element 1"_s};
    QTest::newRow("diode_catalogue") << QString() << QStringList{};
}

void TestRuntimeErrors::faultyCatalogue()
{
    QFETCH(QString, message);
    QFETCH(QStringList, seen);

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(FAULTY_DIODES), {QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY2(program.waitForFinished(60000), "the program did not end");
    // Windows' C library ends the lines it writes with CR LF.
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardOutput()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QStringList messages;
    for (const QString &line : lines)
        if (line.startsWith(u"message: "_s))
            messages << line.mid(9);
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList{});
        QCOMPARE(program.exitCode(), 0);
    } else {
        QCOMPARE(messages, QStringList{message});
        QVERIFY(program.exitCode() != 0);
    }
    QVERIFY2(lines.contains(u"messages: %1"_s.arg(messages.size())), qPrintable(lines.join(u'\n')));
    for (const QString &line : seen)
        QVERIFY2(lines.contains(line), qPrintable(line + u"\nnot in:\n"_s + lines.join(u'\n')));
}

QTEST_MAIN(TestRuntimeErrors)
#include "tst_runtimeerrors.moc"
