#pragma once

class QStyle;

// Qt's own Fusion and Windows styles, whose drawing the controls know well
// enough to repeat it or to skip a repaint that would draw the same pixels.
// Any other style keeps Qt's plain behaviour.
bool isKnownStyle(const QStyle *style);
