// The floor: a plain window of the same size that shows the same texts as
// the program's window right after start-up, in the same font and places,
// in plain labels with no logic: the kind rows, the definitions, the three
// headings, the two button captions and the assignment.

#include "catalogue.h"
#include "diodecatalogue.h"
#include "firstpaint.h"
#include "windowfont.h"

#include <QApplication>
#include <QLabel>

namespace {

// Where the program's window shows each text, in pixels.
void place(QWidget *window, const QString &text, const QRect &pixels, bool wrap = false)
{
    auto *label = new QLabel(text, window);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(pixels);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(windowFont());
    FirstPaint firstPaint;
    const Catalogue catalogue = diodeCatalogue();
    QStringList definitions = catalogue.keyRows;
    for (QString &definition : definitions)
        definition.chop(4);

    QWidget window;
    window.setFixedSize(609, 345);
    place(&window, QStringLiteral("Видове полупроводникови диоди"), QRect(152, 0, 305, 25));
    place(&window, QStringLiteral("Название"), QRect(32, 32, 105, 25));
    place(&window, QStringLiteral("Особеност"), QRect(264, 32, 233, 25));
    place(&window, catalogue.kindRows.join(u'\n'), QRect(8, 64, 161, 99));
    place(&window, definitions.join(u'\n'), QRect(168, 64, 441, 99));
    place(&window, QStringLiteral("Провери"), QRect(48, 176, 97, 25));
    place(&window, QStringLiteral("Почисти"), QRect(216, 176, 97, 25));
    place(&window, QString(catalogue.assignmentText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
          QRect(152, 208, 449, 121), true);
    window.show();
    // Without a window manager nobody else would make the window active.
    window.activateWindow();
    return QApplication::exec();
}
