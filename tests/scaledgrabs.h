#pragma once

#include "image.h"
#include "quizwindow.h"

#include <QImage>
#include <QMap>

// What must stay crisp on a scaled screen, grabbed at the scale this process
// runs at: each kind's picture as the display shows it, and the captions and
// text inside the other visible controls, without their frames, bevels and
// scroll bar.
inline QMap<QString, QImage> scaledGrabs()
{
    QuizWindow quiz;
    if (!quiz.start())
        return {};
    QMap<QString, QImage> grabs;
    const auto grab = [&grabs](const QString &name, QWidget *control, const QRect &inner) {
        grabs.insert(name, control->grab(inner).toImage());
    };
    for (const char *heading : {"titleHeading", "kindHeading", "definitionHeading"}) {
        auto *label = quiz.control<QWidget>(heading);
        grab(QString::fromLatin1(heading), label, label->rect());
    }
    // Inside the bevel and the dotted focus mark.
    for (CommandButton *button : {quiz.checkButton(), quiz.clearButton()})
        grab(button->objectName(), button, button->rect().adjusted(5, 5, -5, -5));
    TextBox *message = quiz.messageBox();
    grab(message->objectName(), message, message->viewport()->geometry());

    PictureBox *display = quiz.pictureDisplay();
    for (int row = 0; row < quiz.kindList()->count(); ++row) {
        pick(quiz.kindList(), row);
        const QRect picture(display->contentsRect().topLeft(), display->Picture()->size());
        grab(QStringLiteral("picture%1").arg(row + 1), display, picture.intersected(display->contentsRect()));
    }
    return grabs;
}
