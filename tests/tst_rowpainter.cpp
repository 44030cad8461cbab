#include "rowpainter.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

enum class RowState { AtRest, Picked, Focused, InactiveWindow, Disabled, ScrolledSideways, TooNarrow };
Q_DECLARE_METATYPE(RowState)

namespace {

// Rows as a list shows them: short and long, with descenders and accents, a
// trailing blank, an empty row, one of two lines and one whose stacked
// accents rise above the row.
const QStringList rows{
    u"светодиод"_s,
    u"о\u0301\u0308\u0302\u0303\u0301\u0308 ударение"_s,
    u"излъчва светлина при право свързване, а при обратно не излъчва"_s,
    u"Щъгъл ўй gjpqy"_s,
    u"с интервал накрая "_s,
    u""_s,
    u"ред\nвтори ред"_s,
    u"тунелен"_s,
};

// Qt's own painting and ours, side by side in one window, in the same state.
class TwoLists : public QWidget
{
public:
    TwoLists()
    {
        QPalette colours = palette();
        // Distinct colours for each group, so that a row drawn in the wrong one shows.
        colours.setColor(QPalette::Active, QPalette::Text, Qt::darkBlue);
        colours.setColor(QPalette::Inactive, QPalette::Text, Qt::darkRed);
        colours.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGreen);
        setPalette(colours);
        for (QListWidget *list : {&qt, &ours}) {
            list->setParent(this);
            list->addItems(rows);
            list->setGeometry(list == &qt ? 0 : 220, 0, 200, 120);
        }
        ours.setItemDelegate(new RowPainter(&ours));
        resize(420, 120);
        // The keyboard stays here unless a test gives it to a list.
        setFocusPolicy(Qt::StrongFocus);
    }

    QListWidget qt;
    QListWidget ours;
};

QImage grab(QListWidget &list, qreal scale)
{
    QImage image((QSizeF(list.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    list.render(&image);
    return image;
}

} // namespace

// Rows painted from text shaped once look and measure exactly as Qt's own
// painting draws and measures them, in every state a row can be in.
class TestRowPainter : public QObject
{
    Q_OBJECT

private slots:
    void looksAsQtPaintsIt_data();
    void looksAsQtPaintsIt();
    void measuresAsQtMeasures();
};

void TestRowPainter::looksAsQtPaintsIt_data()
{
    QTest::addColumn<RowState>("state");
    QTest::addColumn<qreal>("scale");
    const std::pair<const char *, RowState> states[] = {
        {"at_rest", RowState::AtRest},
        {"picked", RowState::Picked},
        {"focused", RowState::Focused},
        {"inactive_window", RowState::InactiveWindow},
        {"disabled", RowState::Disabled},
        {"scrolled_sideways", RowState::ScrolledSideways},
        {"too_narrow_for_its_rows", RowState::TooNarrow},
    };
    for (const auto &[name, state] : states) {
        QTest::addRow("%s_at_100_percent", name) << state << 1.0;
        QTest::addRow("%s_at_200_percent", name) << state << 2.0;
    }
}

void TestRowPainter::looksAsQtPaintsIt()
{
    QFETCH(RowState, state);
    QFETCH(qreal, scale);
    TwoLists window;
    QWidget elsewhere;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (state == RowState::InactiveWindow) {
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!window.isActiveWindow());
    } else {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    window.setFocus();
    if (state != RowState::InactiveWindow)
        QTRY_VERIFY(window.hasFocus());

    for (QListWidget *list : {&window.qt, &window.ours}) {
        switch (state) {
        case RowState::Picked:
            list->setCurrentRow(2);
            break;
        case RowState::Disabled:
            list->setEnabled(false);
            break;
        case RowState::ScrolledSideways:
            QCOMPARE_GT(list->horizontalScrollBar()->maximum(), 0);
            list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum() / 2);
            break;
        case RowState::TooNarrow:
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->resize(90, 120);
            break;
        default:
            break;
        }
    }
    // A focused row is drawn only while its list has the keyboard.
    const auto grabOf = [&](QListWidget &list) {
        if (state == RowState::Focused) {
            list.setCurrentRow(2);
            list.setFocus(Qt::TabFocusReason);
            if (!QTest::qWaitFor([&] { return list.hasFocus(); }))
                return QImage();
        }
        return grab(list, scale);
    };
    const QImage qtRows = grabOf(window.qt);
    const QImage ourRows = grabOf(window.ours);
    QVERIFY(!qtRows.isNull());
    QCOMPARE(ourRows, qtRows);
}

void TestRowPainter::measuresAsQtMeasures()
{
    TwoLists window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(window.ours.sizeHintForRow(row), window.qt.sizeHintForRow(row));
        QCOMPARE(window.ours.visualItemRect(window.ours.item(row)), window.qt.visualItemRect(window.qt.item(row)));
    }
    QCOMPARE(window.ours.horizontalScrollBar()->maximum(), window.qt.horizontalScrollBar()->maximum());
    QCOMPARE(window.ours.verticalScrollBar()->maximum(), window.qt.verticalScrollBar()->maximum());
}

QTEST_MAIN(TestRowPainter)
#include "tst_rowpainter.moc"
