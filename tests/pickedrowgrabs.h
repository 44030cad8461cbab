#pragma once

#include "quizwindow.h"

#include <QImage>
#include <QMap>

// The rows a page test clicks before it compares the lists with these grabs.
inline constexpr int grabbedKindRow = 3;
inline constexpr int grabbedDefinitionRow = 2;

// Both lists, frames included, as the window shows them after the pupil
// clicked a kind's row and then a definition's: the kind list without
// the keyboard, the definition list with it. Named after the list and the
// picked row's number, so that a test picking other rows finds no grab.
inline QMap<QString, QImage> pickedRowGrabs()
{
    QuizWindow quiz;
    if (!quiz.start())
        return {};
    const QList<std::pair<ListBox *, int>> picks = {{quiz.kindList(), grabbedKindRow},
                                                    {quiz.definitionList(), grabbedDefinitionRow}};
    for (const auto &[list, row] : picks)
        pick(list, row);
    QMap<QString, QImage> grabs;
    for (const auto &[list, row] : picks) {
        if (list->ListIndex() != row)
            return {};
        grabs.insert(QStringLiteral("%1-row%2").arg(list->objectName()).arg(row + 1), list->grab().toImage());
    }
    return grabs;
}
