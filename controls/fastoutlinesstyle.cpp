#include "fastoutlinesstyle.h"

#include "knownstyles.h"

#include <QPaintEngine>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>

#include <limits>

namespace {

// Beyond this, drawing once per rectangle costs more than it saves.
constexpr int mostRectangles = 8;

// Qt's raster engine shares a fill of more lines than this between worker
// threads, which it starts, each with an event loop of its own, the first
// time it needs them. A scroll bar's groove is one such fill, its full height.
constexpr int mostLinesForOneThread = 95;

// Where a scroll bar's groove edge goes while it must not be drawn.
constexpr int farAway = 1 << 20;

constexpr int anyNumberOfLines = std::numeric_limits<int>::max();

// The pieces of the region the widget shows, in the painter's coordinates:
// each of its rectangles, cut into bands of at most the given number of
// device lines. The pieces do not overlap and together make up the region,
// so drawing once clipped to each draws every pixel exactly once, as one pass
// would. None where the painter cannot be clipped so.
QList<QRectF> shownPieces(const QPainter *painter, int mostLines)
{
    const QPaintEngine *engine = painter->paintEngine();
    // A clip the caller set is left alone: it may be narrower.
    const QRegion shown = engine ? engine->systemClip() : QRegion();
    if (painter->hasClipping() || shown.isEmpty() || shown.rectCount() > mostRectangles)
        return {};
    // The shown region is in device pixels; the painter clips in its own.
    bool invertible = false;
    const QTransform toPainter = painter->deviceTransform().inverted(&invertible);
    if (!invertible)
        return {};
    QList<QRectF> pieces;
    for (const QRect &part : shown) {
        const int bands = 1 + (part.height() - 1) / mostLines;
        for (int band = 0; band < bands; ++band) {
            const int top = part.top() + int(qint64(part.height()) * band / bands);
            const int bottom = part.top() + int(qint64(part.height()) * (band + 1) / bands);
            pieces.append(toPainter.mapRect(QRectF(part.left(), top, part.width(), bottom - top)));
        }
    }
    return pieces;
}

// How many lines of the device the rectangle covers, as the painter draws it.
qreal deviceLines(const QPainter *painter, const QRect &rect)
{
    return painter->deviceTransform().mapRect(QRectF(rect)).height();
}

template <typename Draw>
void drawInPieces(QPainter *painter, const QList<QRectF> &pieces, Draw draw)
{
    for (const QRectF &piece : pieces) {
        painter->save();
        painter->setClipRect(piece);
        draw();
        painter->restore();
    }
}

} // namespace

void FastOutlinesStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                           QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    const QList<QRectF> pieces = control == CC_ScrollBar && bar && isKnownStyle(baseStyle())
                                   ? shownPieces(painter, anyNumberOfLines)
                                   : QList<QRectF>();
    if (pieces.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider part = *bar;
    const auto drawPart = [&] { QProxyStyle::drawComplexControl(control, &part, painter, widget); };
    if (deviceLines(painter, bar->rect) <= mostLinesForOneThread) {
        drawInPieces(painter, pieces, drawPart);
        return;
    }
    // Drawn in the order one pass draws it: first the groove, its fill and
    // line band by band; then the arrows and the handle on top. Fusion draws
    // a subtle edge around the groove under a clip of its own, which replaces
    // the band's: that edge is drawn off the widget but with the last band,
    // when the whole groove is filled.
    const QList<QRectF> bands = shownPieces(painter, mostLinesForOneThread);
    part.subControls = bar->subControls & SC_ScrollBarGroove;
    if (part.subControls) {
        const QScopedValueRollback<bool> edgeAway(grooveEdgeAway, true);
        drawInPieces(painter, bands.first(bands.size() - 1), drawPart);
        grooveEdgeAway = false;
        drawInPieces(painter, bands.last(1), drawPart);
    }
    part.subControls = bar->subControls & ~SC_ScrollBarGroove;
    const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    drawInPieces(painter, deviceLines(painter, handle) <= mostLinesForOneThread ? pieces : bands, drawPart);
}

QRect FastOutlinesStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                        SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // Far off any device, where nothing is drawn.
    if (grooveEdgeAway && control == CC_ScrollBar && subControl == SC_ScrollBarGroove)
        rect.moveTop(-farAway);
    return rect;
}

void FastOutlinesStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto draw = [&] { QProxyStyle::drawControl(element, option, painter, widget); };
    const QList<QRectF> pieces = element == CE_ShapedFrame && isKnownStyle(baseStyle())
                                   ? shownPieces(painter, anyNumberOfLines)
                                   : QList<QRectF>();
    if (pieces.isEmpty())
        draw();
    else
        drawInPieces(painter, pieces, draw);
}
