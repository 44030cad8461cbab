#include "display.h"

#include "picturebox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

// The window's controls, read as Qt's accessibility bridge reads them for a
// desktop screen reader, handed to screenreader_web.js, which keeps them as
// page elements. What the pupil does through those elements comes back here
// and is done through the same accessibility interfaces: a pick is the row's
// Toggle action, as a desktop screen reader's is.
namespace {

class PageMirror : public QObject
{
public:
    explicit PageMirror(QWidget *shownWindow);

    void pick(int control, int row);
    void press(int control);
    void focus(int control);

private:
    void changed();
    void show();
    QAccessibleInterface *control(int index) const;
    val described(QAccessibleInterface *control);

    QPointer<QWidget> window;
    QSet<QObject *> written;
    bool showPending = false;
};

PageMirror *mirror = nullptr;

QString shownText(QAccessibleInterface *box)
{
    QAccessibleTextInterface *text = box->textInterface();
    QString shown = text ? text->text(0, text->characterCount()) : box->text(QAccessible::Value);
    // Qt reads the box's line breaks as paragraph separators.
    return shown.replace(QChar::ParagraphSeparator, u'\n');
}

val utf8(const QString &text)
{
    return val(text.toStdString());
}

PageMirror::PageMirror(QWidget *shownWindow)
    : QObject(shownWindow)
    , window(shownWindow)
{
    // Qt's accessibility events reach no bridge in the browser, so the
    // controls' own signals say when the page must follow.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *list = qobject_cast<QAbstractItemView *>(widget)) {
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PageMirror::changed);
            connect(list->model(), &QAbstractItemModel::rowsInserted, this, &PageMirror::changed);
            connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &PageMirror::changed);
            connect(list->model(), &QAbstractItemModel::modelReset, this, &PageMirror::changed);
            connect(list->model(), &QAbstractItemModel::dataChanged, this, &PageMirror::changed);
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
            connect(box, &QPlainTextEdit::textChanged, this, [this, box] {
                written.insert(box);
                changed();
            });
        } else if (auto *picture = qobject_cast<PictureBox *>(widget)) {
            connect(picture, &PictureBox::pictureChanged, this, &PageMirror::changed);
        }
    }
    connect(qApp, &QApplication::focusChanged, this, &PageMirror::changed);
    show();
}

// A verdict is written line by line: the page follows once, with all of it.
void PageMirror::changed()
{
    if (showPending)
        return;
    showPending = true;
    QTimer::singleShot(0, this, [this] {
        showPending = false;
        show();
    });
}

QAccessibleInterface *PageMirror::control(int index) const
{
    QAccessibleInterface *shown = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    return shown ? shown->child(index) : nullptr;
}

val PageMirror::described(QAccessibleInterface *control)
{
    val entry = val::object();
    entry.set("name", utf8(control->text(QAccessible::Name)));
    entry.set("focusable", control->state().focusable);
    entry.set("focused", control->state().focused);
    switch (control->role()) {
    case QAccessible::List: {
        entry.set("kind", val("list"));
        val rows = val::array();
        int picked = -1;
        for (int row = 0; row < control->childCount(); ++row) {
            QAccessibleInterface *cell = control->child(row);
            rows.call<void>("push", utf8(cell->text(QAccessible::Name)));
            if (picked < 0 && cell->state().selected)
                picked = row;
        }
        entry.set("rows", rows);
        entry.set("picked", picked);
        break;
    }
    case QAccessible::Button:
        entry.set("kind", val("button"));
        break;
    case QAccessible::EditableText:
        entry.set("kind", val("text"));
        entry.set("text", utf8(shownText(control)));
        entry.set("written", written.contains(control->object()));
        break;
    case QAccessible::Graphic:
        entry.set("kind", val("image"));
        entry.set("description", utf8(control->text(QAccessible::Description)));
        break;
    default:
        entry.set("kind", val("label"));
        break;
    }
    return entry;
}

void PageMirror::show()
{
    QAccessibleInterface *shown = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (!shown)
        return;
    val controls = val::array();
    for (int index = 0; index < shown->childCount(); ++index)
        controls.call<void>("push", described(shown->child(index)));
    written.clear();
    val::module_property("diodesScreenReader").call<void>("show", controls);
}

void PageMirror::pick(int index, int row)
{
    QAccessibleInterface *list = control(index);
    QAccessibleInterface *cell = list && list->role() == QAccessible::List ? list->child(row) : nullptr;
    // Toggle on the picked row would unpick it, which a pupil cannot do.
    if (cell && !cell->state().selected && cell->actionInterface())
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The page shows what the window took, also when it took nothing.
    show();
}

void PageMirror::press(int index)
{
    QAccessibleInterface *button = control(index);
    if (button && button->actionInterface())
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A screen reader moved the page's focus: the window's follows, and is drawn.
void PageMirror::focus(int index)
{
    QAccessibleInterface *target = control(index);
    if (target && target->object() && target->object()->isWidgetType()) {
        window->activateWindow();
        static_cast<QWidget *>(target->object())->setFocus(Qt::OtherFocusReason);
    }
}

void pickRow(int control, int row)
{
    if (mirror)
        mirror->pick(control, row);
}

void pressButton(int control)
{
    if (mirror)
        mirror->press(control);
}

void focusControl(int control)
{
    if (mirror)
        mirror->focus(control);
}

} // namespace

EMSCRIPTEN_BINDINGS(screenreader_web)
{
    emscripten::function("diodesPickRow", &pickRow);
    emscripten::function("diodesPressButton", &pressButton);
    emscripten::function("diodesFocusControl", &focusControl);
}

void offerToScreenReaders(QWidget *window)
{
    mirror = new PageMirror(window);
}
