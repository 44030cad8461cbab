#pragma once

#include <QPlainTextEdit>

// A multi-line box that gives back exactly the text it was given, CR LF
// included, while the pupil sees ordinary line breaks. The pupil reads and
// selects; only the program writes.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent);

    QString Text() const { return text; }
    void setText(const QString &newText);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void write(const QString &newText);

    QString text;
    bool textWaitsForShow = false;
};
