#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QTextLayout;

// Paints a list's rows as Qt's own item painting does, but shapes each row's
// text once and keeps it: Qt's painting shapes a row again for its size, its
// place and its drawing, every time it is painted. Picked, focused and
// clipped rows, and styles that draw rows their own way, are left to Qt.
class RowPainter : public QStyledItemDelegate
{
public:
    explicit RowPainter(QObject *parent);
    ~RowPainter() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct ShapedRow;

    const ShapedRow *plainRow(const QStyleOptionViewItem &row) const;

    mutable QFont shapedFont;
    mutable QHash<QString, std::shared_ptr<const ShapedRow>> shapedRows;
};
