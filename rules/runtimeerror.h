#pragma once

#include <QString>

#include <exception>
#include <QByteArray>

// A failure inside a handler. It travels as a C++ exception through our own
// calls only; the window catches it where Qt delivered the pupil's input.
class RuntimeError : public std::exception
{
public:
    enum Number : int {
        InvalidArgument = 5,
        Overflow = 6,
        FloatingPointFault = 16,
        NoSuchElement = 340,
        InvalidPropertyValue = 380,
        InvalidRowNumber = 381,
    };

    RuntimeError(int number, const QString &description);

    static RuntimeError invalidArgument();
    static RuntimeError overflow();
    static RuntimeError floatingPointFault();
    static RuntimeError noSuchElement(const QString &arrayName, int index);
    static RuntimeError invalidPropertyValue();
    static RuntimeError invalidRowNumber();

    int number() const { return errorNumber; }
    QString description() const { return errorDescription; }
    const char *what() const noexcept override { return utf8.constData(); }

private:
    int errorNumber;
    QString errorDescription;
    QByteArray utf8;
};
