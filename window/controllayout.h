#pragma once

#include "controlroles.h"
#include "windowframe.h"

#include <QRgb>

#include <array>

enum class ControlKind { PictureBox, CommandButton, ListBox, TextBox, Label };

// One control of the window, in twips from the top-left corner of the client
// area. Rows stand in creation order, which is also the stacking order: a
// row lies above every later one. Qt stacks the other way round, so the
// window makes its widgets from the last row up.
struct ControlRow
{
    ControlKind kind;
    qint16 index;
    const char *objectName;
    int left;
    int top;
    int width;
    int height;
    bool shown;
    int tabIndex;
    // The caption and the background of a button or a heading.
    const char16_t *caption;
    QRgb backColour;
    // What a screen reader calls the control, where its caption does not say
    // it already; hidden controls need none.
    const char16_t *accessibleName;
};

inline constexpr int twipsPerPixel = 15;

// Controls without a caption keep the platform's colours.
inline constexpr QRgb platformColour = 0;
inline constexpr QRgb checkGreen = qRgb(0, 255, 0);
inline constexpr QRgb clearRed = qRgb(255, 0, 0);
inline constexpr QRgb headingOrange = qRgb(255, 192, 128);

inline constexpr std::array<ControlRow, 21> controlRows = {{
    {ControlKind::PictureBox, 10, "storeElement10", 6600, 2400, 1935, 1695, false, 20, u"", platformColour, u""},
    {ControlKind::PictureBox, 9, "storeElement9", 6360, 2280, 1935, 1695, false, 19, u"", platformColour, u""},
    {ControlKind::PictureBox, 8, "storeElement8", 6000, 2160, 1935, 1695, false, 18, u"", platformColour, u""},
    {ControlKind::PictureBox, 7, "storeElement7", 5760, 2040, 1935, 1695, false, 17, u"", platformColour, u""},
    {ControlKind::PictureBox, 6, "storeElement6", 5520, 1920, 1935, 1695, false, 16, u"", platformColour, u""},
    {ControlKind::PictureBox, 5, "storeElement5", 5280, 1800, 1935, 1695, false, 15, u"", platformColour, u""},
    {ControlKind::PictureBox, 4, "storeElement4", 5040, 1680, 1935, 1695, false, 14, u"", platformColour, u""},
    {ControlKind::PictureBox, 3, "storeElement3", 4800, 1560, 1935, 1695, false, 13, u"", platformColour, u""},
    {ControlKind::PictureBox, 2, "storeElement2", 4560, 1440, 1935, 1695, false, 12, u"", platformColour, u""},
    {ControlKind::PictureBox, 1, "storeElement1", 4320, 1320, 1935, 1695, false, 11, u"", platformColour, u""},
    {ControlKind::PictureBox, Role::pictureDisplay, "pictureDisplay", 120, 3120, 1935, 1695, true, 10, u"", platformColour, u"Изображение на диода"},
    {ControlKind::CommandButton, Role::clearButton, "clearButton", 3240, 2640, 1455, 375, true, 7, u"Почисти", clearRed, u""},
    {ControlKind::CommandButton, Role::checkButton, "checkButton", 720, 2640, 1455, 375, true, 6, u"Провери", checkGreen, u""},
    {ControlKind::ListBox, Role::keyList, "keyList", 6240, 840, 1935, 1485, false, 5, u"", platformColour, u""},
    {ControlKind::ListBox, Role::definitionList, "definitionList", 2520, 960, 6615, 1485, true, 4, u"", platformColour, u"Особеност"},
    {ControlKind::ListBox, Role::kindList, "kindList", 120, 960, 2415, 1485, true, 3, u"", platformColour, u"Название"},
    {ControlKind::TextBox, Role::quoteBox, "quoteBox", 2520, 3360, 6735, 1815, false, 1, u"", platformColour, u""},
    {ControlKind::TextBox, Role::messageBox, "messageBox", 2280, 3120, 6735, 1815, true, 0, u"", platformColour, u"Съобщение"},
    {ControlKind::Label, Role::definitionHeading, "definitionHeading", 3960, 480, 3495, 375, true, 9, u"Особеност", headingOrange, u""},
    {ControlKind::Label, Role::kindHeading, "kindHeading", 480, 480, 1575, 375, true, 8, u"Название", headingOrange, u""},
    {ControlKind::Label, Role::titleHeading, "titleHeading", 2280, 0, 4575, 375, true, 2, u"Видове полупроводникови диоди", headingOrange, u""},
}};

