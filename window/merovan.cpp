#include "merovan.h"

#include "accessiblewindow.h"
#include "catalogue.h"
#include "commandbutton.h"
#include "controlroles.h"
#include "controllayout.h"
#include "display.h"
#include "image.h"
#include "integer16.h"
#include "listbox.h"
#include "picturebox.h"
#include "runtimeerror.h"
#include "textbox.h"
#include "windowfont.h"

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QScreen>

#include <algorithm>

// The hand-drawn icon, as C source: QImage reads it straight from the array,
// where reading any image file would first make Qt look through its image
// plugins.
#include "icon/hamburger.xpm"

namespace {

constexpr QRgb windowColour = qRgb(192, 192, 255);

QRect pixelsOf(const ControlRow &row)
{
    return {row.left / twipsPerPixel, row.top / twipsPerPixel, row.width / twipsPerPixel,
            row.height / twipsPerPixel};
}

} // namespace

Merovan::Merovan(const Catalogue &catalogue, QWidget *parent)
    : QWidget(parent, windowFlagsOnThisDisplay())
{
    const WindowFontWhileBuilding windowFontWhileBuilding;
    setObjectName(QStringLiteral("Merovan"));
    QAccessible::installFactory(accessibleWindow);
    setWindowTitle(QString::fromUtf16(windowCaption));
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(hamburger))));
    setFixedSize(clientWidth, clientHeight);
    setFont(windowFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(windowColour));
    setPalette(background);
    setAutoFillBackground(true);

    for (qsizetype k = 0; k < catalogue.picturePaths.size(); ++k)
        pictures.push_back(std::make_shared<const Image>(catalogue.picturePaths.at(k),
                                                         catalogue.kindRows.value(k).trimmed()));

    std::vector<std::pair<int, QWidget *>> tabOrder;
    // Qt puts a later sibling on top; here the earlier control must lie
    // above, so the controls are made from the last row up.
    for (auto row = controlRows.rbegin(); row != controlRows.rend(); ++row) {
        QWidget *control = createControl(*row, catalogue);
        control->setObjectName(QString::fromLatin1(row->objectName));
        control->setGeometry(pixelsOf(*row));
        control->setVisible(row->shown);
        // Every accessible name starts empty: an empty one is not set again.
        if (const char16_t *name = *row->accessibleName ? row->accessibleName : row->caption; *name)
            control->setAccessibleName(QString::fromUtf16(name));
        // Labels never take the focus; their numbers only fill the sequence.
        if (control->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(row->tabIndex, control);
    }

    std::sort(tabOrder.begin(), tabOrder.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

Merovan::~Merovan() = default;

void Merovan::Form_Load()
{
    quiz.Form_Load();
}

void Merovan::showAtStart()
{
    move(screen()->availableGeometry().center() - rect().center());
    show();
    // Without a window manager nobody else would give the window the keyboard.
    activateWindow();
    Text1(Role::messageBox).setFocus(Qt::OtherFocusReason);
}

QWidget *Merovan::createControl(const ControlRow &row, const Catalogue &catalogue)
{
    switch (row.kind) {
    case ControlKind::PictureBox:
        return createPictureBox(row.index);
    case ControlKind::CommandButton:
        return createCommandButton(row);
    case ControlKind::ListBox:
        return createListBox(row.index, catalogue);
    case ControlKind::TextBox:
        return createTextBox(row, catalogue);
    case ControlKind::Label:
        return createLabel(row);
    }
    Q_UNREACHABLE();
}

PictureBox *Merovan::createPictureBox(qint16 index)
{
    auto *box = new PictureBox(this);
    // Store element k holds the picture of kind number k, that of kind row
    // k - 1; the display starts empty.
    if (index != Role::pictureDisplay && std::size_t(index) <= pictures.size())
        box->setPicture(pictures[index - 1]);
    Picture1.add(index, box);
    return box;
}

CommandButton *Merovan::createCommandButton(const ControlRow &row)
{
    const qint16 index = row.index;
    auto *button = new CommandButton(QString::fromUtf16(row.caption), QColor(row.backColour), this);
    connect(button, &QPushButton::clicked, this, [this, index] {
        atInputEdge([this, index] { quiz.Command1_Click(index); });
    });
    Command1.add(index, button);
    return button;
}

ListBox *Merovan::createListBox(qint16 index, const Catalogue &catalogue)
{
    // The kind list keeps the catalogue's order; the other two sort.
    const bool sorted = index != Role::kindList;
    auto *list = new ListBox(sorted, this);
    const QStringList rows = index == Role::kindList       ? catalogue.kindRows
                           : index == Role::definitionList ? QStringList{catalogue.placeholderRow}
                                                           : catalogue.keyRows;
    for (const QString &row : rows)
        list->AddItem(row);

    list->setClickHandler([this, index] { quiz.List1_Click(index); });
    connect(list, &ListBox::pupilPicked, this, [this, index](int row) {
        // A row past the 16-bit range cannot become ListIndex: an overflow.
        atInputEdge([this, index, row] { List1(index).setListIndex(toInteger16(qint64(row))); });
    });
    List1.add(index, list);
    return list;
}

TextBox *Merovan::createTextBox(const ControlRow &row, const Catalogue &catalogue)
{
    const qint16 index = row.index;
    auto *box = new TextBox(this);
    // Hidden before it gets its text, so that a box nobody sees is never laid out.
    box->setVisible(row.shown);
    box->setText(index == Role::messageBox ? catalogue.assignmentText : catalogue.quotation);
    Text1.add(index, box);
    return box;
}

QLabel *Merovan::createLabel(const ControlRow &row)
{
    auto *label = new QLabel(QString::fromUtf16(row.caption), this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette fill = label->palette();
    fill.setColor(QPalette::Window, QColor(row.backColour));
    label->setPalette(fill);
    label->setAutoFillBackground(true);
    Label1.add(row.index, label);
    return label;
}

// Where Qt hands us the pupil's input: the one place that catches a run-time
// error, so that no exception ever crosses Qt's own code.
void Merovan::atInputEdge(const std::function<void()> &pupilAction)
{
    try {
        pupilAction();
    } catch (const RuntimeError &error) {
        emit runtimeErrorRaised(error.number(), error.description());
    }
}
