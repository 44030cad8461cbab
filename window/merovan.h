#pragma once

#include "controlarray.h"
#include "quiz.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CommandButton;
class Image;
class ListBox;
class PictureBox;
class QLabel;
class TextBox;
struct Catalogue;
struct ControlRow;

// The quiz window. It owns every control; the quiz handlers do the rest.
class Merovan : public QWidget
{
    Q_OBJECT

public:
    explicit Merovan(const Catalogue &catalogue, QWidget *parent = nullptr);
    ~Merovan() override;

    // Run once by start-up, before the window is shown; may raise a RuntimeError.
    void Form_Load();
    // Shows the window centred on its screen with the keyboard in the message box.
    void showAtStart();

signals:
    // A handler stopped with a run-time error; the program is to end.
    void runtimeErrorRaised(int number, const QString &description);

private:
    QWidget *createControl(const ControlRow &row, const Catalogue &catalogue);
    PictureBox *createPictureBox(qint16 index);
    CommandButton *createCommandButton(const ControlRow &row);
    ListBox *createListBox(qint16 index, const Catalogue &catalogue);
    TextBox *createTextBox(const ControlRow &row, const Catalogue &catalogue);
    QLabel *createLabel(const ControlRow &row);
    void atInputEdge(const std::function<void()> &pupilAction);

    std::vector<std::shared_ptr<const Image>> pictures;
    ControlArray<ListBox> List1{QStringLiteral("List1")};
    ControlArray<TextBox> Text1{QStringLiteral("Text1")};
    ControlArray<PictureBox> Picture1{QStringLiteral("Picture1")};
    ControlArray<CommandButton> Command1{QStringLiteral("Command1")};
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    Quiz quiz{List1, Text1, Picture1};
};
