#include "runtimeerror.h"

RuntimeError::RuntimeError(int number, const QString &description)
    : errorNumber(number)
    , errorDescription(description)
    , utf8(description.toUtf8())
{
}

RuntimeError RuntimeError::invalidArgument()
{
    return {InvalidArgument, QStringLiteral("Невалиден аргумент")};
}

RuntimeError RuntimeError::overflow()
{
    return {Overflow, QStringLiteral("Препълване")};
}

RuntimeError RuntimeError::floatingPointFault()
{
    return {FloatingPointFault, QStringLiteral("Недопустима операция с плаваща запетая")};
}

RuntimeError RuntimeError::noSuchElement(const QString &arrayName, int index)
{
    return {NoSuchElement,
            QStringLiteral("Елемент %1 на масива от контроли %2 не съществува").arg(index).arg(arrayName)};
}

RuntimeError RuntimeError::invalidPropertyValue()
{
    return {InvalidPropertyValue, QStringLiteral("Невалидна стойност на свойство")};
}

RuntimeError RuntimeError::invalidRowNumber()
{
    return {InvalidRowNumber, QStringLiteral("Невалиден номер на ред")};
}
