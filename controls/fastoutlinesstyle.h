#pragma once

#include <QProxyStyle>

// The platform's own style, drawing exactly what it draws, only faster where
// it draws one-pixel outlines and tall fills: scroll bars and frames. Qt's
// raster engine writes such an outline straight into the pixels only under a
// rectangular clip set on the painter; without one, it sends the outline
// through the widget's clip region one pixel at a time: a ninth of the
// window's first paint went on such outlines. So they are drawn once for each
// rectangle of the region the widget shows (one for a scroll bar, four for the
// frame around a scroll area's inside), each time clipped to it. A scroll bar
// is also drawn in bands short enough that Qt fills its groove on one thread:
// starting the worker threads it would share the fill with took as long as a
// twentieth of a plain window's whole start-up. Only the two styles known to
// draw the same either way (Fusion and Windows) are treated so.
class FastOutlinesStyle : public QProxyStyle
{
public:
    // Wraps the given style, or the platform's own where none is given.
    explicit FastOutlinesStyle(QStyle *base = nullptr)
        : QProxyStyle(base)
    {
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    // While a groove is drawn band by band: its edge goes off the widget.
    mutable bool grooveEdgeAway = false;
};
