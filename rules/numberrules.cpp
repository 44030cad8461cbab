#include "numberrules.h"

#include "runtimeerror.h"

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The longest prefix of the text, blanks removed, that reads as
// [sign] digits [. digits] [E [sign] digits].
QString numberPrefix(const QString &text)
{
    QString compact;
    for (const QChar c : text)
        if (!isBlank(c))
            compact.append(c);

    const auto digitsFrom = [&](qsizetype at) {
        while (at < compact.size() && isDigit(compact.at(at)))
            ++at;
        return at;
    };
    const auto signAt = [&](qsizetype at) {
        return at < compact.size() && (compact.at(at) == QLatin1Char('+') || compact.at(at) == QLatin1Char('-'));
    };

    qsizetype at = signAt(0) ? 1 : 0;
    const qsizetype integerEnd = digitsFrom(at);
    qsizetype mantissaEnd = integerEnd;
    if (mantissaEnd < compact.size() && compact.at(mantissaEnd) == QLatin1Char('.'))
        mantissaEnd = digitsFrom(mantissaEnd + 1);
    const bool fractionDigits = mantissaEnd > integerEnd + 1;
    if (integerEnd == at && !fractionDigits)
        return {};
    qsizetype end = mantissaEnd;

    if (end < compact.size() && (compact.at(end).toUpper() == QLatin1Char('E'))) {
        qsizetype exponent = end + 1;
        if (signAt(exponent))
            ++exponent;
        const qsizetype exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return compact.left(end);
}

double checkedResult(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError::floatingPointFault();
    return value;
}

} // namespace

double numericValue(const QString &text)
{
    const QString number = numberPrefix(text);
    if (number.isEmpty())
        return 0.0;
    // Too large a number comes back as an infinity; adding 0.0 turns -0 into 0.
    return checkedResult(number.toDouble()) + 0.0;
}

double subtractChecked(double minuend, double subtrahend)
{
    return checkedResult(checkedResult(minuend) - checkedResult(subtrahend));
}

qint16 toInteger16(double value)
{
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    // A NaN, or a value past 64 bits, has no integer to convert to; it is as
    // much an overflow as any other value past 16 bits.
    if (!(std::fabs(rounded) < 0x1p63))
        throw RuntimeError::overflow();
    return toInteger16(qint64(rounded));
}

qint16 add16(qint16 left, qint16 right)
{
    return toInteger16(qint64(left) + qint64(right));
}

qint16 subtract16(qint16 left, qint16 right)
{
    return toInteger16(qint64(left) - qint64(right));
}
