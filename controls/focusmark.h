#pragma once

class QPainter;
class QRect;

// A dotted frame that shows which control has the keyboard. Qt's styles draw
// none on a control that paints its own face, so ours draw this one.
void drawFocusMark(QPainter &painter, const QRect &rect);
