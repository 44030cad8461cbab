#include "quizwindow.h"

#include <QTest>

#include <windows.h>

// The window's frame as Windows itself holds it. The window keeps one size,
// so it has the fixed single border of a dialog: no sizing frame, which would
// also offer "Size" in its system menu, and no box to maximise or minimise it.
class TestFrameOnWindows : public QObject
{
    Q_OBJECT

private slots:
    void fixedSingleBorder();
};

void TestFrameOnWindows::fixedSingleBorder()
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

QTEST_MAIN(TestFrameOnWindows)
#include "tst_frame_windows.moc"
