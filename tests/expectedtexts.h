#pragma once

#include "expectedtable.h"

// What the pupil must see, from tests/expected.json: typed in from the
// requirement rather than read from the program's own tables, so that a slip
// in those tables shows.
namespace Expected {

inline const QString crlf = text({"lineEnd"});
inline const QString caption = text({"caption"});

inline const QStringList kinds = texts({"kinds"});
inline const QStringList definitions = texts({"definitions"});
// Each definition followed by its answer tail; the sorted key list keeps this order.
inline const QStringList keyRows = texts({"keyRows"});
inline const QString placeholder = text({"placeholder"});
// The definition row that belongs to each kind row.
inline const QList<int> definitionOfKind = numbers({"definitionOfKind"});

// The picture of kind number k, at position k - 1: for the light-emitting
// diode (5) the arrows point away, for the photodiode (9) they point in.
// Each at 1x; NAME@2x.png and NAME@3x.png lie beside it.
inline const QStringList pictures = texts({"pictures"});
// The hand-drawn pixel art of the window's icon.
inline const QString icon = text({"icon"});

// A message as the message box holds it: every line ended by CR LF.
inline QString message(const char *name)
{
    QString whole;
    for (const QString &line : texts({"messages", name}))
        whole += line + text({"lineEnd"});
    return whole;
}

inline const QString assignment = message("assignment");
inline const QString quotation = message("quotation");
inline const QString incomplete = message("incomplete");
inline const QString wrong = message("wrong");
inline const QString prompt = message("prompt");

inline QString rightAnswer(int kind)
{
    return message("rightAnswer")
        .replace(QLatin1StringView("{kind}"), kinds[kind])
        .replace(QLatin1StringView("{definition}"), definitions[definitionOfKind[kind]]);
}

inline QString runtimeError(const char *catalogue)
{
    return text({"runtimeErrors", catalogue});
}

} // namespace Expected
