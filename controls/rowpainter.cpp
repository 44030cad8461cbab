#include "rowpainter.h"

#include "knownstyles.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace {

// As wide as Qt's text layout allows: the row is never wrapped.
constexpr int unboundedWidth = std::numeric_limits<int>::max() / 256;

int textMargin(const QStyleOptionViewItem &row)
{
    const QStyle *style = row.widget->style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
}

} // namespace

struct RowPainter::ShapedRow
{
    QTextLayout layout;
    qreal width = 0;
    int height = 0;
};

RowPainter::RowPainter(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

RowPainter::~RowPainter() = default;

// The shaped text of a row that holds nothing but one line of left-aligned
// text in a style that paints it in common; null for any other.
const RowPainter::ShapedRow *RowPainter::plainRow(const QStyleOptionViewItem &row) const
{
    // Both known styles draw a plain row with Qt's common item painting, which this repeats.
    const bool plain = row.widget && isKnownStyle(row.widget->style())
                    && row.features == QStyleOptionViewItem::HasDisplay && row.direction == Qt::LeftToRight
                    && row.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter)
                    && row.backgroundBrush.style() == Qt::NoBrush && !(row.state & QStyle::State_Editing);
    if (!plain)
        return nullptr;
    if (row.font != shapedFont) {
        shapedRows.clear();
        shapedFont = row.font;
    }
    if (const auto kept = shapedRows.constFind(row.text); kept != shapedRows.constEnd())
        return kept->get();

    auto shaped = std::make_shared<ShapedRow>();
    QTextLayout &layout = shaped->layout;
    layout.setText(row.text);
    layout.setFont(row.font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(unboundedWidth);
        line.setPosition(QPointF(0, 0));
        shaped->width = line.naturalTextWidth();
        shaped->height = int(std::ceil(line.height()));
    }
    const bool oneLine = line.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    // A row of several lines is left to Qt; so is an empty one.
    if (!oneLine || row.text.isEmpty())
        shaped.reset();
    shapedRows.insert(row.text, shaped);
    return shaped.get();
}

QSize RowPainter::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const ShapedRow *shaped = index.data(Qt::SizeHintRole).isValid() ? nullptr : plainRow(row);
    if (!shaped)
        return QStyledItemDelegate::sizeHint(option, index);
    return {int(std::ceil(shaped->width)) + 2 * textMargin(row), shaped->height};
}

void RowPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const ShapedRow *shaped = plainRow(row);
    const int margin = shaped ? textMargin(row) : 0;
    const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
    // A picked row's highlight and a focused row's frame are Qt's to draw; a
    // row too wide for its place is shortened by Qt.
    if (!shaped || (row.state & (QStyle::State_Selected | QStyle::State_HasFocus)) || shaped->width > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QPalette::ColorGroup group = (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
        group = QPalette::Inactive;

    painter->save();
    painter->setClipRect(row.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter->setPen(row.palette.color(group, QPalette::Text));
    // The line is centred in the row as Qt centres it, in whole pixels.
    const int top = textRect.top() + (textRect.height() - shaped->height) / 2;
    shaped->layout.draw(painter, QPointF(textRect.left(), top));
    painter->restore();
}
