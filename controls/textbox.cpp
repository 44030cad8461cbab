#include "textbox.h"

#include "linebreak.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace {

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
    // Qt drops a paragraph's shaped text once it is laid out, and shapes it
    // again to draw it and to place the text cursor. Keep it instead: the
    // document tells of a change before it lays the changed paragraphs out.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= from + added;
             block = block.next())
            block.layout()->setCacheEnabled(true);
    });
}

void TextBox::setText(const QString &newText)
{
    // A box off screen, hidden on purpose or in a window not shown yet, takes
    // its text when it is shown: laid out now, at a size the box may not have
    // yet, the text would only be laid out again, and the hidden quote box is
    // never laid out at all.
    if (!isVisible()) {
        text = newText;
        textWaitsForShow = true;
        return;
    }
    write(newText);
    text = newText;
}

void TextBox::write(const QString &newText)
{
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
}

void TextBox::showEvent(QShowEvent *event)
{
    if (textWaitsForShow) {
        textWaitsForShow = false;
        setPlainText(shownOf(text));
    }
    // Qt sets the scroll bar from the lines laid out so far and corrects it
    // when the first paint lays out the rest, which paints the bar twice. The
    // text is short: lay all of it out now, at the width it is shown at.
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        layout->blockBoundingRect(block);
    QPlainTextEdit::showEvent(event);
}
