#include "listrows.h"

ListRows::ListRows(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ListRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(texts.size());
}

QVariant ListRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return texts.at(index.row());
}

void ListRows::insert(int row, const QString &text)
{
    beginInsertRows({}, row, row);
    texts.insert(row, text);
    endInsertRows();
}

void ListRows::clear()
{
    beginResetModel();
    texts.clear();
    endResetModel();
}
