#include "fastoutlinesstyle.h"

#include "knownstyles.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

// Beyond this, drawing once per rectangle costs more than it saves.
constexpr int mostRectangles = 8;

// Draws once for each rectangle of the region the widget shows, clipped to
// it. The rectangles do not overlap and together make up the region, so
// every pixel is drawn exactly once, as it would have been in one pass.
template <typename Draw>
void drawPerShownRectangle(QPainter *painter, Draw draw)
{
    const QPaintEngine *engine = painter->paintEngine();
    // A clip the caller set is left alone: it may be narrower.
    const QRegion shown = engine ? engine->systemClip() : QRegion();
    if (painter->hasClipping() || shown.isEmpty() || shown.rectCount() > mostRectangles) {
        draw();
        return;
    }
    // The shown region is in device pixels; the painter clips in its own.
    bool invertible = false;
    const QTransform toPainter = painter->deviceTransform().inverted(&invertible);
    if (!invertible) {
        draw();
        return;
    }
    for (const QRect &part : shown) {
        painter->save();
        painter->setClipRect(toPainter.mapRect(QRectF(part)));
        draw();
        painter->restore();
    }
}

} // namespace

void FastOutlinesStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                           QPainter *painter, const QWidget *widget) const
{
    const auto draw = [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); };
    if (control == CC_ScrollBar && isKnownStyle(baseStyle()))
        drawPerShownRectangle(painter, draw);
    else
        draw();
}

void FastOutlinesStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto draw = [&] { QProxyStyle::drawControl(element, option, painter, widget); };
    if (element == CE_ShapedFrame && isKnownStyle(baseStyle()))
        drawPerShownRectangle(painter, draw);
    else
        draw();
}
