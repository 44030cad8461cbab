#pragma once

#include <QtGlobal>

// What each element of the window's control arrays is for, by its number.
// The handlers branch on these; the window places and fills its controls by
// them.
namespace Role {
enum List : qint16 { kindList = 0, definitionList = 1, keyList = 2 };
enum Text : qint16 { messageBox = 0, quoteBox = 1 };
// Elements 1 to 10 are the picture store: element k holds the picture of kind
// number k.
enum Picture : qint16 { pictureDisplay = 0 };
enum Command : qint16 { checkButton = 0, clearButton = 1 };
enum Label : qint16 { titleHeading = 0, kindHeading = 1, definitionHeading = 2 };
} // namespace Role
