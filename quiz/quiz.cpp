#include "quiz.h"

#include "controlroles.h"
#include "listbox.h"
#include "numberrules.h"
#include "picturebox.h"
#include "textbox.h"
#include "textrules.h"
#include "verdicts.h"

namespace {

constexpr int answerTailLength = 4;
constexpr int kindNumberDigits = 2;

} // namespace

Quiz::Quiz(const ControlArray<ListBox> &lists, const ControlArray<TextBox> &textBoxes,
           const ControlArray<PictureBox> &pictureBoxes)
    : List1(lists)
    , Text1(textBoxes)
    , Picture1(pictureBoxes)
{
}

// Turns the key rows into the definitions the pupil sees by cutting off each
// answer tail by count alone: no row is searched, skipped or trimmed.
void Quiz::Form_Load()
{
    List1(Role::definitionList).Clear();
    const qint16 lastRow = subtract16(List1(Role::keyList).ListCount(), 1);
    List1(Role::keyList).setVisible(false);
    for (int row = 0; row <= lastRow; ++row) {
        const QString keyRow = List1(Role::keyList).List(qint16(row));
        const qint16 cutLength = toInteger16(qint64(lengthOf(keyRow)) - answerTailLength);
        List1(Role::definitionList).AddItem(leftmost(keyRow, cutLength));
    }
}

void Quiz::List1_Click(qint16 Index)
{
    switch (Index) {
    case Role::kindList: {
        // Kind row r shows store element r + 1; with no kind picked that is the
        // display itself, which then keeps its last picture.
        const qint16 kindNumber = add16(List1(Role::kindList).ListIndex(), 1);
        PictureBox &display = Picture1(Role::pictureDisplay);
        display.setPicture(Picture1(kindNumber).Picture());
        break;
    }
    case Role::definitionList: {
        // The hidden key list follows, so the check can read the answer tail.
        ListBox &keys = List1(Role::keyList);
        keys.setListIndex(List1(Role::definitionList).ListIndex());
        break;
    }
    default:
        break;
    }
}

void Quiz::Command1_Click(qint16 Index)
{
    switch (Index) {
    case Role::checkButton:
        check();
        break;
    case Role::clearButton:
        reset();
        break;
    default:
        break;
    }
}

void Quiz::check()
{
    const qint16 kindRow = List1(Role::kindList).ListIndex();
    const qint16 keyRow = List1(Role::keyList).ListIndex();
    if (kindRow < 0 || keyRow < 0) {
        Text1(Role::messageBox).setText(Verdicts::incompleteChoice + lineBreak);
        return;
    }

    const QString kindNumber = rightmost(List1(Role::keyList).List(keyRow), kindNumberDigits);
    const qint16 expectedKindRow = toInteger16(subtractChecked(numericValue(kindNumber), 1.0));
    if (expectedKindRow != kindRow) {
        Text1(Role::messageBox).setText(Verdicts::wrongChoice + lineBreak);
        return;
    }

    // Written line by line, each write reading back what the box holds.
    TextBox &box = Text1(Role::messageBox);
    box.setText(Verdicts::nameLabel + List1(Role::kindList).List(kindRow) + lineBreak);
    box.setText(box.Text() + Verdicts::definitionLabel + List1(Role::definitionList).List(keyRow) + lineBreak);
    box.setText(box.Text() + Verdicts::rightChoice + lineBreak);
}

// Each assignment runs the list's click handler before it returns, so the
// key list is cleared through the definition list, and the prompt comes last.
void Quiz::reset()
{
    List1(Role::kindList).setListIndex(-1);
    List1(Role::definitionList).setListIndex(-1);
    Text1(Role::messageBox).setText(Verdicts::makeYourChoice + lineBreak);
}
