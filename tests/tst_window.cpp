#include "expectedlayout.h"
#include "expectedtexts.h"
#include "quizwindow.h"

#include "startup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The window as the pupil sees it: its frame, the 21 controls where the layout
// puts them, colours, font, stacking and the keyboard's path through it.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void frameAndCaption();
    void controlGeometry_data();
    void controlGeometry();
    void fontIsTimesNewRomanEverywhere();
    void coloursAndHeadings();
    void definitionListLiesAboveKindList();
    void focusAndPressAreVisible();
    void tabOrderAndFirstFocus();
    void keysOnTheFocusedControl_data();
    void keysOnTheFocusedControl();
    void loadsBeforeShowing();
    void closingEndsTheProgram();
};

void TestWindow::frameAndCaption()
{
    QuizWindow quiz;
    Merovan &window = quiz.window;
    QCOMPARE(window.size(), Expected::windowSize);
    QCOMPARE(window.minimumSize(), Expected::windowSize);
    QCOMPARE(window.maximumSize(), Expected::windowSize);
    const Qt::WindowFlags flags = window.windowFlags();
    if (QGuiApplication::platformName() == u"wasm") {
        // In the browser the page is the frame, and its title the caption.
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowTitleHint));
    } else {
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
    QCOMPARE(window.windowTitle(), Expected::caption);
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().availableSizes().value(0), QSize(32, 32));
    // The caption bar shows the hand-drawn hamburger, pixel for pixel.
    QCOMPARE(window.windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(Expected::icon).convertToFormat(QImage::Format_ARGB32));
}

void TestWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("tabIndex");
    for (const Expected::Placement &control : Expected::layout)
        QTest::newRow(qPrintable(control.name)) << control.name << control.pixels << control.shown << control.tabIndex;
}

void TestWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(bool, shown);
    QFETCH(int, tabIndex);
    QuizWindow quiz;
    QVERIFY(quiz.start());
    QWidget *control = quiz.window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &quiz.window);
    QCOMPARE(control->geometry(), pixels);
    QCOMPARE(control->isVisible(), shown);
    QVERIFY(control->isEnabled());

    // Labels take no focus; every other control stands in the focus chain
    // after all those with a lower tab index.
    const bool label = name.endsWith(u"Heading"_s);
    QCOMPARE(control->focusPolicy() == Qt::NoFocus, label);
    if (label)
        return;
    QStringList chain;
    QWidget *walker = quiz.window.findChild<QWidget *>(u"messageBox"_s);
    do {
        if (walker->parentWidget() == &quiz.window && walker->focusPolicy() != Qt::NoFocus
            && !chain.contains(walker->objectName()))
            chain << walker->objectName();
        walker = walker->nextInFocusChain();
    } while (walker->objectName() != u"messageBox"_s);
    int focusable = 0;
    int before = 0;
    for (const Expected::Placement &other : Expected::layout) {
        if (other.name.endsWith(u"Heading"_s))
            continue;
        ++focusable;
        before += other.tabIndex < tabIndex ? 1 : 0;
    }
    QCOMPARE(chain.size(), focusable);
    QCOMPARE(chain.indexOf(name), before);
}

void TestWindow::fontIsTimesNewRomanEverywhere()
{
    const QFont platformFont = QApplication::font();
    QuizWindow quiz;
    QVERIFY(quiz.start());
    const QFont font = quiz.window.font();
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // Times New Roman where the system has it, else the metric twin Debian
    // has, so the rows keep the widths the layout was made for; asked for by
    // the name it is installed under, which spares a search for a fallback.
    const QString shown = QFontDatabase::hasFamily(u"Times New Roman"_s) ? u"Times New Roman"_s : u"Liberation Serif"_s;
    QCOMPARE(QFontInfo(font).family(), shown);
    QCOMPARE(font.family(), shown);
    for (QWidget *control : quiz.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(control->font(), font);
    // Qt's own windows, such as a text box's context menu, keep the platform's font.
    QCOMPARE(QApplication::font(), platformFont);
    const std::unique_ptr<QMenu> menu(quiz.messageBox()->createStandardContextMenu());
    QCOMPARE(menu->font(), platformFont);
}

void TestWindow::coloursAndHeadings()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    const QImage shot = quiz.window.grab().toImage();
    const auto colourAt = [&](QPoint at) { return QColor(shot.pixel(at)); };

    // The window's corners, away from every control.
    const QColor window = Expected::colour({"colours", "window"});
    QCOMPARE(colourAt({2, Expected::windowSize.height() - 5}), window);
    QCOMPARE(colourAt({Expected::windowSize.width() - 9, 30}), window);
    // Button faces, away from the caption and the bevel.
    for (const char *name : {"checkButton", "clearButton"}) {
        const QRect button = Expected::placeOf(QString::fromLatin1(name));
        QCOMPARE(colourAt(button.topLeft() + QPoint(6, 12)), Expected::colour({"colours", name}));
        QCOMPARE(colourAt(button.topLeft() + QPoint(90, 12)), Expected::colour({"colours", name}));
        QCOMPARE(quiz.window.findChild<QPushButton *>(QString::fromLatin1(name))->text(),
                 Expected::text({"captions", name}));
    }
    // Headings filled to their edges, their captions centred.
    for (const char *name : {"titleHeading", "kindHeading", "definitionHeading"}) {
        const QRect heading = Expected::placeOf(QString::fromLatin1(name));
        QCOMPARE(colourAt(heading.topLeft()), Expected::colour({"colours", "headings"}));
        QCOMPARE(colourAt(heading.bottomRight()), Expected::colour({"colours", "headings"}));
        auto *label = quiz.window.findChild<QLabel *>(QString::fromLatin1(name));
        QCOMPARE(label->text(), Expected::text({"captions", name}));
        QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    }
    // The caption sits in the middle: dark pixels left and right of centre alike.
    const QRect title = Expected::placeOf(u"titleHeading"_s);
    int leftmostInk = title.right();
    int rightmostInk = title.left();
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() < 100) {
                leftmostInk = std::min(leftmostInk, x);
                rightmostInk = std::max(rightmostInk, x);
            }
    QVERIFY(rightmostInk > leftmostInk);
    QVERIFY(std::abs((leftmostInk - title.left()) - (title.right() - rightmostInk)) <= 3);
}

void TestWindow::definitionListLiesAboveKindList()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    // Pixel column 168 belongs to both lists; the definition list covers it.
    for (int y : {66, 100, 160}) {
        QCOMPARE(quiz.window.childAt(168, y), quiz.definitionList());
        QWidget *left = quiz.window.childAt(167, y);
        QVERIFY(left == quiz.kindList() || quiz.kindList()->isAncestorOf(left));
    }
    const QImage shot = quiz.window.grab().toImage();
    const QImage definitions = quiz.definitionList()->grab().toImage();
    for (int y = 0; y < 99; ++y)
        QCOMPARE(shot.pixel(168, 64 + y), definitions.pixel(0, y));
    // The picture display lies above the message box; labels beneath all.
    const QObjectList stack = quiz.window.children();
    QVERIFY(stack.indexOf(quiz.pictureDisplay()) > stack.indexOf(quiz.messageBox()));
    QVERIFY(stack.indexOf(quiz.window.findChild<QLabel *>(u"titleHeading"_s)) < stack.indexOf(quiz.messageBox()));
}

void TestWindow::focusAndPressAreVisible()
{
    QuizWindow quiz;
    quiz.window.Form_Load();
    quiz.window.showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(&quiz.window));
    const auto blackPixelsInColumn = [](const QImage &image, int x) {
        int black = 0;
        for (int y = 0; y < image.height(); ++y)
            black += QColor(image.pixel(x, y)) == QColor(Qt::black) ? 1 : 0;
        return black;
    };

    for (QWidget *control : {static_cast<QWidget *>(quiz.checkButton()), static_cast<QWidget *>(quiz.pictureDisplay())}) {
        const QImage unfocused = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        // A dotted frame a few pixels inside the edge.
        const int markColumn = control == quiz.checkButton() ? 4 : 3;
        QCOMPARE(blackPixelsInColumn(unfocused, markColumn), 0);
        QVERIFY2(blackPixelsInColumn(focused, markColumn) > 3, qPrintable(control->objectName()));
    }

    CommandButton *button = quiz.checkButton();
    const QImage raised = button->grab().toImage();
    button->setDown(true);
    const QImage pressed = button->grab().toImage();
    button->setDown(false);
    // The bevel turns dark at the top left, the face stays pure green.
    QVERIFY(QColor(pressed.pixel(1, 1)).lightness() < QColor(raised.pixel(1, 1)).lightness());
    QCOMPARE(QColor(pressed.pixel(8, 12)), QColor(0, 255, 0));
}

void TestWindow::tabOrderAndFirstFocus()
{
    QuizWindow quiz;
    quiz.window.Form_Load();
    quiz.window.showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(&quiz.window));
    QCOMPARE(QApplication::focusWidget(), quiz.messageBox());

    // Tab goes round the shown controls that take the focus, by tab index:
    // from the message box (0) on and back to it, and once more.
    QList<Expected::Placement> focusable;
    for (const Expected::Placement &control : Expected::layout)
        if (control.shown && !control.name.endsWith(u"Heading"_s))
            focusable << control;
    std::sort(focusable.begin(), focusable.end(), [](const auto &a, const auto &b) { return a.tabIndex < b.tabIndex; });
    QCOMPARE(focusable.first().name, u"messageBox"_s);
    QStringList forward;
    for (const Expected::Placement &control : focusable.mid(1) + focusable.first(2))
        forward << control.name;
    for (const QString &next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"messageBox"_s);
    // Moving the focus picks nothing.
    QCOMPARE(quiz.kindList()->ListIndex(), qint16(-1));
    QCOMPARE(quiz.definitionList()->ListIndex(), qint16(-1));
}

void TestWindow::keysOnTheFocusedControl_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("answer"); // empty: no button pressed, the assignment stays

    using Expected::incomplete;
    using Expected::prompt;
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // A focused button is pressed from the keyboard by Space, Return and the keypad's Enter.
    QTest::newRow("space_presses_check_button") << u"checkButton"_s << int(Qt::Key_Space) << none << incomplete;
    QTest::newRow("return_presses_check_button") << u"checkButton"_s << int(Qt::Key_Return) << none << incomplete;
    QTest::newRow("keypad_enter_presses_check_button") << u"checkButton"_s << int(Qt::Key_Enter) << keypad << incomplete;
    QTest::newRow("return_presses_clear_button") << u"clearButton"_s << int(Qt::Key_Return) << none << prompt;
    QTest::newRow("keypad_enter_presses_clear_button") << u"clearButton"_s << int(Qt::Key_Enter) << keypad << prompt;
    QTest::newRow("escape_presses_no_button") << u"checkButton"_s << int(Qt::Key_Escape) << none << QString();
    // No button is the window's default or cancel button.
    for (const QString &control : {u"kindList"_s, u"definitionList"_s, u"messageBox"_s, u"pictureDisplay"_s}) {
        QTest::addRow("return_in_%s_presses_nothing", qPrintable(control))
            << control << int(Qt::Key_Return) << none << QString();
        QTest::addRow("keypad_enter_in_%s_presses_nothing", qPrintable(control))
            << control << int(Qt::Key_Enter) << keypad << QString();
        QTest::addRow("escape_in_%s_presses_nothing", qPrintable(control))
            << control << int(Qt::Key_Escape) << none << QString();
    }
}

void TestWindow::keysOnTheFocusedControl()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, answer);
    QuizWindow quiz;
    quiz.window.Form_Load();
    quiz.window.showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(&quiz.window));
    QSignalSpy checks(quiz.checkButton(), &QPushButton::clicked);
    QSignalSpy clears(quiz.clearButton(), &QPushButton::clicked);
    const QString assignment = quiz.messageBox()->Text();

    quiz.window.findChild<QWidget *>(focused)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);

    const bool pressed = !answer.isEmpty();
    QCOMPARE(checks.count(), pressed && focused == u"checkButton"_s ? 1 : 0);
    QCOMPARE(clears.count(), pressed && focused == u"clearButton"_s ? 1 : 0);
    QCOMPARE(quiz.messageBox()->Text(), pressed ? answer : assignment);
    QVERIFY(quiz.window.isVisible());
}

void TestWindow::loadsBeforeShowing()
{
    QuizWindow quiz;
    QVERIFY(!quiz.window.isVisible());
    QCOMPARE(quiz.definitionList()->count(), 1);
    QCOMPARE(quiz.definitionList()->List(0), Expected::placeholder);
    for (int k = 1; k <= 10; ++k)
        QVERIFY(quiz.storeElement(k)->Picture());
    QVERIFY(!quiz.pictureDisplay()->Picture());
    QCOMPARE(quiz.messageBox()->Text(), Expected::assignment);
    QCOMPARE(quiz.window.findChild<TextBox *>(u"quoteBox"_s)->Text(), Expected::quotation);
    quiz.window.Form_Load();
    QVERIFY(!quiz.window.isVisible());
    QCOMPARE(quiz.definitionList()->count(), 10);
}

void TestWindow::closingEndsTheProgram()
{
    // The page has no close box, and in the browser Qt's event loop never
    // returns: it hands the page's thread back to the browser.
    if (QGuiApplication::platformName() == u"wasm")
        QSKIP("a program in the browser is not closed");
    bool visibleWhenShown = false;
    QTimer::singleShot(0, [&] {
        Merovan *shownWindow = startedWindow();
        visibleWhenShown = shownWindow && shownWindow->isVisible();
        if (shownWindow)
            shownWindow->close();
    });
    QCOMPARE(runDiodes(diodeCatalogue()), 0);
    QVERIFY(visibleWhenShown);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
