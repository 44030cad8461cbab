#include "numberrules.h"
#include "runtimeerror.h"
#include "textrules.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The error number a call raises, or 0 when it returns normally.
int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RuntimeError &error) {
        return error.number();
    }
    return 0;
}

constexpr int noError = 0;
constexpr int invalidArgument = 5;
constexpr int overflow = 6;
constexpr int floatingPointFault = 16;

} // namespace

class TestNumberRules : public QObject
{
    Q_OBJECT

private slots:
    void numericValue_data();
    void numericValue();
    void numericValueTooLarge();
    void toInteger16FromDouble_data();
    void toInteger16FromDouble();
    void sixteenBitArithmetic_data();
    void sixteenBitArithmetic();
    void subtractChecked();
    void textRules_data();
    void textRules();
};

void TestNumberRules::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("leading_zero_07") << QStringLiteral("07") << 7.0;
    QTest::newRow("both_digits_10") << QStringLiteral("10") << 10.0;
    QTest::newRow("blank_then_7") << QStringLiteral(" 7") << 7.0;
    QTest::newRow("minus_then_7") << QStringLiteral("-7") << -7.0;
    QTest::newRow("plus_then_8") << QStringLiteral("+8") << 8.0;
    QTest::newRow("two_letters") << QStringLiteral("xy") << 0.0;
    QTest::newRow("cyrillic_letters") << QStringLiteral("аб") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("digit_then_letter") << QStringLiteral("7a") << 7.0;
    QTest::newRow("letter_then_digit") << QStringLiteral("a7") << 0.0;
    QTest::newRow("blanks_inside_are_ignored") << QStringLiteral("1 0") << 10.0;
    QTest::newRow("minus_blank_digit") << QStringLiteral("- 7") << -7.0;
    QTest::newRow("lone_minus") << QStringLiteral("-") << 0.0;
    QTest::newRow("double_minus") << QStringLiteral("--1") << 0.0;
    QTest::newRow("dot_then_digit") << QStringLiteral(".5") << 0.5;
    QTest::newRow("digit_then_dot") << QStringLiteral("5.") << 5.0;
    QTest::newRow("lone_dot") << QStringLiteral(".") << 0.0;
    QTest::newRow("exponent") << QStringLiteral("1e3") << 1000.0;
    QTest::newRow("exponent_without_digits_stops") << QStringLiteral("1e") << 1.0;
    QTest::newRow("hex_prefix_is_no_number") << QStringLiteral("0x1") << 0.0;
    QTest::newRow("minus_zero_reads_zero") << QStringLiteral("-0") << 0.0;
}

void TestNumberRules::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double result = ::numericValue(text);
    QCOMPARE(result, value);
    QVERIFY(!std::signbit(result) || value < 0);
}

void TestNumberRules::numericValueTooLarge()
{
    QCOMPARE(errorOf([] { ::numericValue(QStringLiteral("1e400")); }), floatingPointFault);
    QCOMPARE(errorOf([] { ::numericValue(QStringLiteral("1e-400")); }), noError);
}

void TestNumberRules::toInteger16FromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");
    QTest::newRow("whole") << 6.0 << 6 << noError;
    QTest::newRow("below_half_down") << 2.4 << 2 << noError;
    QTest::newRow("above_half_up") << 2.6 << 3 << noError;
    QTest::newRow("half_to_even_down") << 2.5 << 2 << noError;
    QTest::newRow("half_to_even_up") << 1.5 << 2 << noError;
    QTest::newRow("zero_point_five_to_zero") << 0.5 << 0 << noError;
    QTest::newRow("negative_half_to_even") << -1.5 << -2 << noError;
    QTest::newRow("negative_half_to_zero") << -0.5 << 0 << noError;
    QTest::newRow("minus_one") << -1.0 << -1 << noError;
    QTest::newRow("top_edge") << 32767.0 << 32767 << noError;
    QTest::newRow("top_edge_rounds_down") << 32767.49 << 32767 << noError;
    QTest::newRow("top_half_rounds_out") << 32767.5 << 0 << overflow;
    QTest::newRow("bottom_edge") << -32768.0 << -32768 << noError;
    QTest::newRow("bottom_half_rounds_to_even_inside") << -32768.5 << -32768 << noError;
    QTest::newRow("bottom_past_half") << -32768.51 << 0 << overflow;
    QTest::newRow("far_out") << 1e10 << 0 << overflow;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << overflow;
    QTest::newRow("not_a_number") << std::numeric_limits<double>::quiet_NaN() << 0 << overflow;
}

void TestNumberRules::toInteger16FromDouble()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QFETCH(int, error);
    qint16 converted = 0;
    QCOMPARE(errorOf([&] { converted = toInteger16(value); }), error);
    if (error == noError)
        QCOMPARE(int(converted), result);
}

void TestNumberRules::sixteenBitArithmetic_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");
    QTest::newRow("no_pick_plus_one_is_zero") << -1 << 1 << true << 0 << noError;
    QTest::newRow("last_kind_row_plus_one") << 9 << 1 << true << 10 << noError;
    QTest::newRow("top_plus_one_overflows") << 32767 << 1 << true << 0 << overflow;
    QTest::newRow("empty_count_minus_one") << 0 << 1 << false << -1 << noError;
    QTest::newRow("bottom_minus_one_overflows") << -32768 << 1 << false << 0 << overflow;
    QTest::newRow("bottom_reached_exactly") << -32767 << 1 << false << -32768 << noError;
}

void TestNumberRules::sixteenBitArithmetic()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, adding);
    QFETCH(int, result);
    QFETCH(int, error);
    qint16 computed = 0;
    QCOMPARE(errorOf([&] {
                 computed = adding ? add16(qint16(left), qint16(right)) : subtract16(qint16(left), qint16(right));
             }),
             error);
    if (error == noError)
        QCOMPARE(int(computed), result);

    QCOMPARE(errorOf([] { toInteger16(qint64(32768)); }), overflow);
    QCOMPARE(int(toInteger16(qint64(-32768))), -32768);
}

void TestNumberRules::subtractChecked()
{
    QCOMPARE(::subtractChecked(7.0, 1.0), 6.0);
    QCOMPARE(::subtractChecked(0.0, 1.0), -1.0);
    QCOMPARE(errorOf([] { ::subtractChecked(std::numeric_limits<double>::infinity(), 1.0); }), floatingPointFault);
    QCOMPARE(errorOf([] { ::subtractChecked(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()); }),
             floatingPointFault);
}

void TestNumberRules::textRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("error");
    QTest::newRow("cut_key_row") << QStringLiteral("имат p-n преход с малка ширина -08") << 30
                                 << QStringLiteral("имат p-n преход с малка ширина")
                                 << QStringLiteral(" p-n преход с малка ширина -08")
                                 << noError;
    QTest::newRow("zero_gives_empty") << QStringLiteral("абвг") << 0 << QString() << QString() << noError;
    QTest::newRow("past_the_end_gives_whole") << QStringLiteral("а") << 2 << QStringLiteral("а") << QStringLiteral("а")
                                              << noError;
    QTest::newRow("negative_count_is_invalid") << QStringLiteral("абв") << -1 << QString() << QString()
                                               << invalidArgument;
}

void TestNumberRules::textRules()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, error);
    QString cutLeft;
    QString cutRight;
    QCOMPARE(errorOf([&] { cutLeft = leftmost(text, count); }), error);
    QCOMPARE(errorOf([&] { cutRight = rightmost(text, count); }), error);
    QCOMPARE(cutLeft, left);
    QCOMPARE(cutRight, right);
    // Cyrillic letters are one character each, though two bytes in UTF-8.
    QVERIFY(lengthOf(QStringLiteral("диод")) == 4);
}

QTEST_GUILESS_MAIN(TestNumberRules)
#include "tst_numberrules.moc"
