#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The rows of a list: plain texts, each selectable and nothing more. Not
// QStringListModel: it makes every row editable, and Qt's accessibility then
// lets an assistive technology rewrite a row, the key list's answers too.
class ListRows : public QAbstractListModel
{
public:
    explicit ListRows(QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QString &text(int row) const { return texts.at(row); }
    void insert(int row, const QString &text);
    void clear();

private:
    QStringList texts;
};
