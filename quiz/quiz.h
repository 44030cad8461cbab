#pragma once

#include "controlarray.h"

class ListBox;
class PictureBox;
class TextBox;

// The three handlers. They hold nothing between calls: every row, selection,
// picture and text lives in the controls, which they read and write directly.
// Any step may raise a RuntimeError; nothing here catches it.
class Quiz
{
public:
    Quiz(const ControlArray<ListBox> &lists, const ControlArray<TextBox> &textBoxes,
         const ControlArray<PictureBox> &pictureBoxes);

    void Form_Load();
    void List1_Click(qint16 Index);
    void Command1_Click(qint16 Index);

private:
    void check();
    void reset();

    const ControlArray<ListBox> &List1;
    const ControlArray<TextBox> &Text1;
    const ControlArray<PictureBox> &Picture1;
};
