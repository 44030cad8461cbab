#pragma once

#include "expectedjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// Reading tests/expected.json, the one table of what the pupil must see.
namespace Expected {

inline const QJsonObject &table()
{
    static const QJsonObject parsed = [] {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray(expectedJson), &error);
        if (!document.isObject())
            qFatal("tests/expected.json: %s at %d", qPrintable(error.errorString()), error.offset);
        return document.object();
    }();
    return parsed;
}

// The value at a path of keys, such as {"captions", "checkButton"}.
inline QJsonValue at(std::initializer_list<const char *> path)
{
    QJsonValue value = table();
    for (const char *key : path) {
        value = value.toObject().value(QLatin1StringView(key));
        if (value.isUndefined())
            qFatal("tests/expected.json has no %s", key);
    }
    return value;
}

inline QString text(std::initializer_list<const char *> path)
{
    return at(path).toString();
}

inline QStringList texts(std::initializer_list<const char *> path)
{
    QStringList list;
    for (const QJsonValue &value : at(path).toArray())
        list << value.toString();
    return list;
}

inline QList<int> numbers(std::initializer_list<const char *> path)
{
    QList<int> list;
    for (const QJsonValue &value : at(path).toArray())
        list << value.toInt();
    return list;
}

} // namespace Expected
