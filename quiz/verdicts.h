#pragma once

#include "linebreak.h"

#include <QString>

// What the message box tells the pupil. Every text written there ends in CR LF.
namespace Verdicts {
inline const QString makeYourChoice = QStringLiteral("Направете своя избор!");
inline const QString incompleteChoice = QStringLiteral("Непълен избор!");
inline const QString wrongChoice = QStringLiteral("Грешен избор!!!");
inline const QString nameLabel = QStringLiteral("Название: ");
inline const QString definitionLabel = QStringLiteral("Определение: ");
inline const QString rightChoice = QStringLiteral("Верен избор");
} // namespace Verdicts
