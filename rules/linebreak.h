#pragma once

#include <QString>

// Every line of the program's texts ends in CR LF, a break of two characters.
inline const QString lineBreak = QStringLiteral("\r\n");
