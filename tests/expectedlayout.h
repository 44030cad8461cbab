#pragma once

#include "expectedtable.h"

#include <QColor>
#include <QRect>
#include <QSize>

// The window's layout, from tests/expected.json.
namespace Expected {

// One control as the layout places it: its object name, place, whether it
// shows at start, and its tab index; in creation order.
struct Placement
{
    QString name;
    QRect pixels;
    bool shown;
    int tabIndex;
};

inline const QList<Placement> layout = [] {
    QList<Placement> rows;
    for (const QJsonValue &value : at({"controls"}).toArray()) {
        const QJsonObject row = value.toObject();
        const QJsonArray place = row.value(QLatin1StringView("place")).toArray();
        rows.append({row.value(QLatin1StringView("name")).toString(),
                     QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt()),
                     row.value(QLatin1StringView("shown")).toBool(), row.value(QLatin1StringView("tabIndex")).toInt()});
    }
    return rows;
}();

inline QRect placeOf(const QString &name)
{
    for (const Placement &control : layout)
        if (control.name == name)
            return control.pixels;
    qFatal("tests/expected.json places no %s", qPrintable(name));
    return {};
}

inline const QSize windowSize{at({"window", "width"}).toInt(), at({"window", "height"}).toInt()};

inline QColor colour(std::initializer_list<const char *> path)
{
    const QList<int> rgb = numbers(path);
    return QColor(rgb.value(0), rgb.value(1), rgb.value(2));
}

} // namespace Expected
