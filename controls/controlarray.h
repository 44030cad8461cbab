#pragma once

#include "runtimeerror.h"

#include <QPointer>
#include <QString>

#include <map>

// Controls of one kind that share a name and are told apart by number.
// Looking up a number without an element is a run-time error.
template <typename Control>
class ControlArray
{
public:
    explicit ControlArray(const QString &name) : arrayName(name) {}

    void add(qint16 index, Control *control) { elements[index] = control; }

    Control &operator()(qint16 index) const
    {
        const auto found = elements.find(index);
        if (found == elements.end() || found->second.isNull())
            throw RuntimeError::noSuchElement(arrayName, index);
        return *found->second;
    }

private:
    QString arrayName;
    std::map<qint16, QPointer<Control>> elements;
};
