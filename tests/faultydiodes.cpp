// The program's own start-up with a faulty catalogue, for tst_runtimeerrors.
// The catalogue is named by the one argument. Once the window shows, a pupil
// makes the picks that lead to the fault; every message box that appears is
// reported on standard output, with what the window showed at that moment,
// and then answered with OK, as the pupil would.

#include "quizwindow.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

void say(const QString &line)
{
    // UTF-8 whatever the system's code page: on Windows that is not UTF-8.
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

template <typename Control>
Control *control(QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

// What the pupil could see when the message came.
void describeWindow()
{
    QWidget *window = startedWindow();
    if (!window) {
        say(u"no window"_s);
        return;
    }
    auto *definitions = control<ListBox>(window, "definitionList");
    auto *kinds = control<ListBox>(window, "kindList");
    auto *display = control<PictureBox>(window, "pictureDisplay");
    say(u"window shown: %1"_s.arg(window->isVisible() ? u"yes"_s : u"no"_s));
    say(u"key list shown: %1"_s.arg(control<ListBox>(window, "keyList")->isVisible() ? u"yes"_s : u"no"_s));
    say(u"definition rows: %1"_s.arg(definitions->count()));
    if (definitions->count() > 0)
        say(u"last definition row: "_s + definitions->List(qint16(definitions->count() - 1)));
    say(u"kind ListIndex: %1"_s.arg(kinds->ListIndex()));
    QString picture = u"none"_s;
    for (int k = 1; k <= 10; ++k)
        if (display->Picture() && display->Picture() == control<PictureBox>(window, qPrintable(u"storeElement%1"_s.arg(k)))->Picture())
            picture = u"store element %1"_s.arg(k);
    say(u"picture: "_s + picture);
}

QStringList numberedRows(int count)
{
    QStringList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << u"ред %1 -01"_s.arg(i, 5, 10, QChar(u'0'));
    return rows;
}

struct Variant
{
    Catalogue catalogue;
    // What the pupil does once the window shows.
    std::function<void(QWidget *)> pupil;
};

std::map<QString, Variant> variants()
{
    std::map<QString, Variant> all;
    const auto nothing = [](QWidget *) {};

    // Sorts between the fourth and fifth diode key rows.
    all[u"key_row_of_three_characters"_s] = {withKeyRows(diodeCatalogue().keyRows << u"и01"_s), nothing};

    // One character more than a cut length can hold; sorts after the seventh row.
    all[u"key_row_of_32772_characters"_s] = {
        withKeyRows(diodeCatalogue().keyRows << u"и"_s + QString(32767, u'я') + u" -05"_s), nothing};

    all[u"key_list_of_32768_rows"_s] = {withKeyRows(numberedRows(32768)), nothing};

    Catalogue eleventhKind = diodeCatalogue();
    eleventhKind.kindRows << u"единадесети"_s;
    all[u"kind_row_without_store_element"_s] = {eleventhKind, [](QWidget *window) {
                                                    pick(control<ListBox>(window, "kindList"), 3);
                                                    pick(control<ListBox>(window, "kindList"), 10);
                                                }};

    Catalogue manyKinds = diodeCatalogue();
    manyKinds.kindRows = numberedRows(32768);
    all[u"kind_list_of_32768_rows"_s] = {manyKinds, [](QWidget *window) {
                                             auto *kinds = control<ListBox>(window, "kindList");
                                             pick(kinds, 0);
                                             QTest::keyClick(kinds, Qt::Key_End);
                                         }};

    // No fault: a right answer, then the pupil closes the window.
    all[u"diode_catalogue"_s] = {diodeCatalogue(), [](QWidget *window) {
                                     pick(control<ListBox>(window, "kindList"), 0);
                                     pick(control<ListBox>(window, "definitionList"), 5);
                                     QTest::mouseClick(control<QWidget>(window, "checkButton"), Qt::LeftButton);
                                     window->close();
                                 }};
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    const auto all = variants();
    const auto variant = argc == 2 ? all.find(QString::fromLocal8Bit(argv[1])) : all.end();
    if (variant == all.end()) {
        std::fputs("usage: faultydiodes <catalogue>\n", stderr);
        return 2;
    }

    int messages = 0;
    bool acted = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            ++messages;
            say(u"message: "_s + box->text().replace(u'\n', u" | "_s));
            QStringList buttons;
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            say(u"buttons: "_s + buttons.join(u", "_s));
            describeWindow();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        QWidget *window = startedWindow();
        if (!acted && window && window->isVisible()) {
            acted = true;
            // From a timer of its own: a timer does not fire again while its
            // own handler runs, and this one must answer the message.
            QTimer::singleShot(0, window, [&variant, window] { variant->second.pupil(window); });
        }
    });
    watch.start(10);

    const int status = runDiodes(variant->second.catalogue);
    say(u"messages: %1"_s.arg(messages));
    return status;
}
