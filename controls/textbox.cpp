#include "textbox.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// The box shows CR LF as one line break; a lone CR would start a paragraph too.
QString shownOf(QString text)
{
    return text.replace(lineBreak, QStringLiteral("\n"));
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Only the program writes here; nothing is ever undone.
    document()->setUndoRedoEnabled(false);
}

void TextBox::setText(const QString &newText)
{
    // A box hidden on purpose shows its text only once it is shown: the
    // hidden quote box is never laid out.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        text = newText;
        textWaitsForShow = true;
        return;
    }
    // A verdict is written line by line, each write the text so far plus a
    // line. Qt tells a screen reader what a write inserts; adding just the
    // new line makes it say that line instead of the whole text again.
    const bool addsLines = text.endsWith(lineBreak) && newText.size() > text.size() && newText.startsWith(text);
    if (addsLines) {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(shownOf(newText.mid(text.size())));
        // Leave the view as a full replacement would: at the top, nothing selected.
        setTextCursor(QTextCursor(document()));
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    } else {
        setPlainText(shownOf(newText));
    }
    text = newText;
}

void TextBox::showEvent(QShowEvent *event)
{
    if (textWaitsForShow) {
        textWaitsForShow = false;
        setPlainText(shownOf(text));
    }
    QPlainTextEdit::showEvent(event);
}
