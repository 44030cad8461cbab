#pragma once

#include <QRect>

#include <array>

namespace Expected {

// One control as the layout places it: its object name, left, top, width and
// height in pixels at 96 dots per inch, whether it shows at start, and its tab
// index. Typed in from the requirement, in creation order.
struct Placement
{
    const char *name;
    QRect pixels;
    bool shown;
    int tabIndex;
};

inline constexpr std::array<Placement, 21> layout = {{
    {"storeElement10", QRect(440, 160, 129, 113), false, 20},
    {"storeElement9", QRect(424, 152, 129, 113), false, 19},
    {"storeElement8", QRect(400, 144, 129, 113), false, 18},
    {"storeElement7", QRect(384, 136, 129, 113), false, 17},
    {"storeElement6", QRect(368, 128, 129, 113), false, 16},
    {"storeElement5", QRect(352, 120, 129, 113), false, 15},
    {"storeElement4", QRect(336, 112, 129, 113), false, 14},
    {"storeElement3", QRect(320, 104, 129, 113), false, 13},
    {"storeElement2", QRect(304, 96, 129, 113), false, 12},
    {"storeElement1", QRect(288, 88, 129, 113), false, 11},
    {"pictureDisplay", QRect(8, 208, 129, 113), true, 10},
    {"clearButton", QRect(216, 176, 97, 25), true, 7},
    {"checkButton", QRect(48, 176, 97, 25), true, 6},
    {"keyList", QRect(416, 56, 129, 99), false, 5},
    {"definitionList", QRect(168, 64, 441, 99), true, 4},
    {"kindList", QRect(8, 64, 161, 99), true, 3},
    {"quoteBox", QRect(168, 224, 449, 121), false, 1},
    {"messageBox", QRect(152, 208, 449, 121), true, 0},
    {"definitionHeading", QRect(264, 32, 233, 25), true, 9},
    {"kindHeading", QRect(32, 32, 105, 25), true, 8},
    {"titleHeading", QRect(152, 0, 305, 25), true, 2},
}};

} // namespace Expected
