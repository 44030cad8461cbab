#include "quiz.h"

#include "listbox.h"
#include "numberrules.h"
#include "picturebox.h"
#include "textbox.h"
#include "textrules.h"
#include "verdicts.h"

namespace {

enum List : qint16 { kindList = 0, definitionList = 1, keyList = 2 };
enum Button : qint16 { checkButton = 0, clearButton = 1 };
constexpr qint16 messageBox = 0;
constexpr qint16 pictureDisplay = 0;
constexpr int answerTailLength = 4;
constexpr int kindNumberDigits = 2;

} // namespace

Quiz::Quiz(const ControlArray<ListBox> &List1, const ControlArray<TextBox> &Text1,
           const ControlArray<PictureBox> &Picture1)
    : List1(List1)
    , Text1(Text1)
    , Picture1(Picture1)
{
}

// Turns the key rows into the definitions the pupil sees by cutting off each
// answer tail by count alone: no row is searched, skipped or trimmed.
void Quiz::Form_Load()
{
    List1(definitionList).Clear();
    const qint16 lastRow = subtract16(List1(keyList).ListCount(), 1);
    List1(keyList).setVisible(false);
    for (int row = 0; row <= lastRow; ++row) {
        const QString keyRow = List1(keyList).List(qint16(row));
        const qint16 cutLength = toInteger16(qint64(lengthOf(keyRow)) - answerTailLength);
        List1(definitionList).AddItem(leftmost(keyRow, cutLength));
    }
}

void Quiz::List1_Click(qint16 Index)
{
    switch (Index) {
    case kindList: {
        // Kind row r shows store element r + 1; with no kind picked that is the
        // display itself, which then keeps its last picture.
        const qint16 kindNumber = add16(List1(kindList).ListIndex(), 1);
        PictureBox &display = Picture1(pictureDisplay);
        display.setPicture(Picture1(kindNumber).Picture());
        break;
    }
    case definitionList: {
        // The hidden key list follows, so the check can read the answer tail.
        ListBox &keys = List1(keyList);
        keys.setListIndex(List1(definitionList).ListIndex());
        break;
    }
    default:
        break;
    }
}

void Quiz::Command1_Click(qint16 Index)
{
    switch (Index) {
    case checkButton:
        check();
        break;
    case clearButton:
        reset();
        break;
    default:
        break;
    }
}

void Quiz::check()
{
    const qint16 kindRow = List1(kindList).ListIndex();
    const qint16 keyRow = List1(keyList).ListIndex();
    if (kindRow < 0 || keyRow < 0) {
        Text1(messageBox).setText(Verdicts::incompleteChoice + Verdicts::lineBreak);
        return;
    }

    const QString kindNumber = rightmost(List1(keyList).List(keyRow), kindNumberDigits);
    const qint16 expectedKindRow = toInteger16(subtractChecked(numericValue(kindNumber), 1.0));
    if (expectedKindRow != kindRow) {
        Text1(messageBox).setText(Verdicts::wrongChoice + Verdicts::lineBreak);
        return;
    }

    // Written line by line, each write reading back what the box holds.
    TextBox &box = Text1(messageBox);
    box.setText(Verdicts::nameLabel + List1(kindList).List(kindRow) + Verdicts::lineBreak);
    box.setText(box.Text() + Verdicts::definitionLabel + List1(definitionList).List(keyRow) + Verdicts::lineBreak);
    box.setText(box.Text() + Verdicts::rightChoice + Verdicts::lineBreak);
}

// Each assignment runs the list's click handler before it returns, so the
// key list is cleared through the definition list, and the prompt comes last.
void Quiz::reset()
{
    List1(kindList).setListIndex(-1);
    List1(definitionList).setListIndex(-1);
    Text1(messageBox).setText(Verdicts::makeYourChoice + Verdicts::lineBreak);
}
