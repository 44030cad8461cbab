#include "fastoutlinesstyle.h"
#include "listbox.h"
#include "textbox.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Runs once as it is and once more with QT_SCALE_FACTOR=2 (see CMakeLists).
class TestFastOutlinesStyle : public QObject
{
    Q_OBJECT

private slots:
    void drawsATallScrollBarOnOneThread();
    void drawsWhatItsStyleDraws_data();
    void drawsWhatItsStyleDraws();
};

namespace {

// Scroll areas as the window has them, drawn in the application's style and
// grabbed as the window shows them: a list with both scroll bars and the
// corner between them, a list with one, a text box with its scroll bar, and
// one picked row, which is drawn with the focus.
QImage windowDrawnIn(QStyle *style)
{
    QApplication::setStyle(style);
    QWidget host;
    host.resize(420, 240);
    auto *wide = new ListBox(false, &host);
    auto *narrow = new ListBox(false, &host);
    for (int row = 0; row < 12; ++row) {
        wide->AddItem(u"ред %1, твърде дълъг, за да се побере в тесния списък"_s.arg(row));
        narrow->AddItem(u"ред %1"_s.arg(row));
    }
    wide->setGeometry(5, 5, 200, 99);
    narrow->setGeometry(215, 5, 150, 99);
    auto *box = new TextBox(&host);
    box->setGeometry(5, 115, 400, 120);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return {};
    box->setText(u"Първи ред\r\nВтори ред\r\nТрети ред\r\nЧетвърти ред\r\nПети ред\r\nШести ред\r\n"_s);
    narrow->setFocus();
    narrow->setListIndex(3);
    QCoreApplication::processEvents();
    // The window's pixels as drawn: the offscreen platform's window grab stops
    // at the window's logical size counted in device pixels.
    const QPaintDevice *drawn = host.backingStore()->paintDevice();
    if (drawn->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage *>(drawn)->copy();
}

// The threads the process runs, as Linux lists them.
qsizetype runningThreads()
{
    return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

// Qt shares a fill taller than 95 lines, such as a tall scroll bar's groove
// or handle, between worker threads it starts the first time; the wrapper
// draws such a scroll bar in bands short enough for the window's own thread.
// This runs first: the workers, once started, stay for half a minute.
void TestFastOutlinesStyle::drawsATallScrollBarOnOneThread()
{
    if (!QDir(u"/proc/self/task"_s).exists())
        QSKIP("threads are counted in Linux's /proc");
    QApplication::setStyle(new FastOutlinesStyle(QStyleFactory::create(u"fusion"_s)));
    QWidget host;
    host.resize(60, 320);
    auto *grooveAndHandle = new QScrollBar(Qt::Vertical, &host);
    grooveAndHandle->setGeometry(5, 5, 16, 300);
    grooveAndHandle->setRange(0, 1);
    const qsizetype threadsBefore = runningThreads();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Scaled, Fusion strokes the groove's edge as a filled outline, under a
    // clip of its own that no band can cut: that edge still starts them.
    if (host.devicePixelRatio() != 1)
        QSKIP("Fusion's groove edge is a fill only when scaled");
    QCoreApplication::processEvents();
    QCOMPARE(runningThreads(), threadsBefore);
}

void TestFastOutlinesStyle::drawsWhatItsStyleDraws_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << u"fusion"_s;
    QTest::newRow("windows") << u"windows"_s;
}

// Pixel for pixel, the wrapped style draws the window as the style alone does.
void TestFastOutlinesStyle::drawsWhatItsStyleDraws()
{
    QFETCH(QString, style);
    const QImage plain = windowDrawnIn(QStyleFactory::create(style));
    const QImage wrapped = windowDrawnIn(new FastOutlinesStyle(QStyleFactory::create(style)));
    QVERIFY(!plain.isNull());
    QCOMPARE(wrapped.size(), plain.size());
    QCOMPARE(wrapped, plain);
}

QTEST_MAIN(TestFastOutlinesStyle)
#include "tst_fastoutlinesstyle.moc"
