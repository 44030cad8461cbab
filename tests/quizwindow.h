#pragma once

#include "catalogue.h"
#include "commandbutton.h"
#include "diodecatalogue.h"
#include "listbox.h"
#include "merovan.h"
#include "picturebox.h"
#include "pick.h"
#include "screenreadback.h"
#include "textbox.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// The diode catalogue with other key rows, for loading to trip over.
inline Catalogue withKeyRows(const QStringList &keyRows)
{
    Catalogue catalogue = diodeCatalogue();
    catalogue.keyRows = keyRows;
    return catalogue;
}

// The window that the program's own start-up built, if there is one.
inline Merovan *startedWindow()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Merovan *>(topLevel))
            return window;
    return nullptr;
}

// A loaded, shown window and the pupil's ways of acting on it.
class QuizWindow
{
public:
    explicit QuizWindow(const Catalogue &catalogue = diodeCatalogue())
        : window(catalogue)
        , errors(&window, &Merovan::runtimeErrorRaised)
    {
    }

    // Loads and shows the window as start-up does; false if loading failed.
    bool start()
    {
        window.Form_Load();
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    template <typename Control>
    Control *control(const char *objectName)
    {
        auto *found = window.findChild<Control *>(QString::fromLatin1(objectName));
        if (!found)
            qFatal("no control named %s", objectName);
        return found;
    }

    ListBox *kindList() { return control<ListBox>("kindList"); }
    ListBox *definitionList() { return control<ListBox>("definitionList"); }
    ListBox *keyList() { return control<ListBox>("keyList"); }
    TextBox *messageBox() { return control<TextBox>("messageBox"); }
    PictureBox *pictureDisplay() { return control<PictureBox>("pictureDisplay"); }
    PictureBox *storeElement(int k) { return control<PictureBox>(qPrintable(QStringLiteral("storeElement%1").arg(k))); }
    CommandButton *checkButton() { return control<CommandButton>("checkButton"); }
    CommandButton *clearButton() { return control<CommandButton>("clearButton"); }

    static QStringList rowsOf(ListBox *list)
    {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->List(qint16(i));
        return rows;
    }

    void press(CommandButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // What the screen shows of the control now, as the window last put it
    // there: unlike grab(), which draws the control anew, this shows a
    // change only after the control has repainted itself.
    QImage onScreen(const QWidget *control)
    {
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        return window.screen()
            ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
            .toImage();
    }

    void check() { press(checkButton()); }
    void clear() { press(clearButton()); }

    Merovan window;
    QSignalSpy errors;
};
