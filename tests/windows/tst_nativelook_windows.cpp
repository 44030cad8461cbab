#include "quizwindow.h"

#include <QTest>

#include <windows.h>

// The window's frame as Windows itself holds it. The window keeps one size,
// so it has the fixed single border of a dialog: no sizing frame, which would
// also offer "Size" in its system menu, and no box to maximise or minimise it.
class TestNativeLook : public QObject
{
    Q_OBJECT

private slots:
    void fixedSingleBorder();
    void pickedRowsStayHighlighted();
};

void TestNativeLook::fixedSingleBorder()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    const auto window = reinterpret_cast<HWND>(quiz.window.winId());
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    QVERIFY2(style != 0, "GetWindowLongPtrW read no style");
    QCOMPARE(style & WS_CAPTION, LONG_PTR(WS_CAPTION));
    QCOMPARE(style & WS_SYSMENU, LONG_PTR(WS_SYSMENU));
    QCOMPARE(style & WS_THICKFRAME, LONG_PTR(0));
    QCOMPARE(style & WS_MAXIMIZEBOX, LONG_PTR(0));
    QCOMPARE(style & WS_MINIMIZEBOX, LONG_PTR(0));
    // The frame goes round the window's area, which keeps its size.
    RECT client{};
    QVERIFY(GetClientRect(window, &client));
    QCOMPARE(client.right - client.left, 609L);
    QCOMPARE(client.bottom - client.top, 345L);
}

// Windows' themes draw a row picked in a list without the keyboard pale grey
// on white. After a check, with the keyboard on the button, the pupil must
// still see both picks in the highlight's colour.
void TestNativeLook::pickedRowsStayHighlighted()
{
    QuizWindow quiz;
    QVERIFY(quiz.start());
    pick(quiz.kindList(), 6);
    pick(quiz.definitionList(), 2);
    quiz.check();
    QTRY_VERIFY(quiz.checkButton()->hasFocus());

    for (ListBox *list : {quiz.kindList(), quiz.definitionList()}) {
        const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
        const QRect row = list->visualRect(list->model()->index(list->ListIndex(), 0));
        const auto highlightedShare = [&] { return shareInColour(quiz.onScreen(list->viewport()).copy(row), highlight); };
        QTRY_VERIFY2(highlightedShare() > 0.5,
                     qPrintable(QStringLiteral("%1: %2 of the picked row in %3")
                                    .arg(list->objectName())
                                    .arg(highlightedShare())
                                    .arg(highlight.name())));
    }
}

QTEST_MAIN(TestNativeLook)
#include "tst_nativelook_windows.moc"
