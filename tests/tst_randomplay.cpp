#include "expectedtexts.h"
#include "quizwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <random>

using namespace Qt::Literals::StringLiterals;

// Random pupils against a reference model: seeded sequences of pupil actions
// go to a real shown window, and after every action all that the pupil can
// see must agree with a few lines of model written apart from the handlers.
// DIODES_RANDOM_PLAY_SEQUENCES, DIODES_RANDOM_PLAY_ACTIONS and
// DIODES_RANDOM_PLAY_SEED change how many sequences, how long, and from
// which seed on, for long local runs or to repeat a reported failure.

namespace {

using namespace Expected;

enum class Step : quint8 {
    ClickKindRow,
    ClickDefinitionRow,
    MovementKey,
    LetterKey,
    ClickCheck,
    ClickClear,
    Space,
    Tab,
    ShiftTab,
    Enter,
    Escape,
    ClickMessageBox,
    ClickPictureDisplay,
};
constexpr int stepCount = int(Step::ClickPictureDisplay) + 1;

// The row each movement key picks, from no pick (the first column) and from
// rows 0 to 9. With nothing picked, any movement picks row 0. The kind list
// shows five whole rows; the definition list four, above the horizontal scroll
// bar that its longest row needs. A page key moves by the rows shown less one.
struct MovementKey
{
    Qt::Key key;
    const char *name;
    std::array<int, 11> inKindList;
    std::array<int, 11> inDefinitionList;
};
constexpr std::array<MovementKey, 8> movementKeys = {{
    // key, name,                    kind list from -1, 0 .. 9          definition list from -1, 0 .. 9
    {Qt::Key_Up, "Up",               {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {Qt::Key_Down, "Down",           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}},
    {Qt::Key_Left, "Left",           {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {Qt::Key_Right, "Right",         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}},
    {Qt::Key_Home, "Home",           {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {Qt::Key_End, "End",             {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    {Qt::Key_PageUp, "PageUp",       {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}},
    {Qt::Key_PageDown, "PageDown",   {0, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9}, {0, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}},
}};

// First letters of kinds and definitions, capitals, and keys no row starts with.
const QStringList letters = {u"в"_s, u"д"_s, u"з"_s, u"и"_s, u"л"_s, u"о"_s, u"п"_s, u"с"_s, u"т"_s, u"ф"_s,
                             u"ц"_s, u"Т"_s, u"С"_s, u"З"_s, u"я"_s, u"p"_s, u"5"_s};

struct Action
{
    Step step;
    int value = 0; // a row, or a position in movementKeys or letters

    QString describe() const
    {
        switch (step) {
        case Step::ClickKindRow:
            return u"click kind row %1"_s.arg(value);
        case Step::ClickDefinitionRow:
            return u"click definition row %1"_s.arg(value);
        case Step::MovementKey:
            return u"key %1"_s.arg(QLatin1StringView(movementKeys[value].name));
        case Step::LetterKey:
            return u"key '%1'"_s.arg(letters[value]);
        case Step::ClickCheck:
            return u"click check button"_s;
        case Step::ClickClear:
            return u"click clear button"_s;
        case Step::Space:
            return u"Space"_s;
        case Step::Tab:
            return u"Tab"_s;
        case Step::ShiftTab:
            return u"Shift+Tab"_s;
        case Step::Enter:
            return u"Enter"_s;
        case Step::Escape:
            return u"Escape"_s;
        case Step::ClickMessageBox:
            return u"click message box"_s;
        case Step::ClickPictureDisplay:
            return u"click picture display"_s;
        }
        return u"?"_s;
    }
};

QString describeStep(int step)
{
    constexpr std::array<const char *, stepCount> names = {
        "kind row clicks", "definition row clicks", "movement keys", "letter keys", "check button clicks",
        "clear button clicks", "Space", "Tab", "Shift+Tab", "Enter", "Escape", "message box clicks",
        "picture display clicks"};
    return QString::fromLatin1(names[std::size_t(step)]);
}

QString describe(const QList<Action> &actions)
{
    QStringList lines;
    for (qsizetype i = 0; i < actions.size(); ++i)
        lines << u"  %1. %2"_s.arg(i + 1).arg(actions[i].describe());
    return lines.join(u'\n');
}

// Where the keyboard is; Tab walks this cycle.
enum class Place { MessageBox, KindList, DefinitionList, CheckButton, ClearButton, PictureDisplay };
constexpr std::array<Place, 6> tabCycle = {Place::MessageBox,  Place::KindList,    Place::DefinitionList,
                                           Place::CheckButton, Place::ClearButton, Place::PictureDisplay};

const char *nameOf(Place place)
{
    constexpr std::array<const char *, 6> names = {"messageBox",  "kindList",    "definitionList",
                                                   "checkButton", "clearButton", "pictureDisplay"};
    return names[std::size_t(place)];
}

// The quiz as the pupil sees it.
struct Model
{
    int kind = -1;
    int definition = -1;
    int picture = 0; // the kind number whose picture is shown, 0 for none
    QString message = assignment;
    Place focus = Place::MessageBox;

    bool focusInList() const { return focus == Place::KindList || focus == Place::DefinitionList; }

    // A key for a list only means something while a list has the focus.
    bool accepts(const Action &action) const
    {
        return (action.step != Step::MovementKey && action.step != Step::LetterKey) || focusInList();
    }

    void pick(Place list, int row)
    {
        if (list == Place::KindList) {
            kind = row;
            picture = row + 1;
        } else {
            definition = row;
        }
    }

    void check()
    {
        if (kind < 0 || definition < 0)
            message = incomplete;
        else if (definitionOfKind[kind] == definition)
            message = rightAnswer(kind);
        else
            message = wrong;
    }

    void clear()
    {
        kind = -1;
        definition = -1;
        message = prompt;
    }

    void moveFocus(int by)
    {
        const auto at = std::find(tabCycle.begin(), tabCycle.end(), focus) - tabCycle.begin();
        focus = tabCycle[(at + by + tabCycle.size()) % tabCycle.size()];
    }

    void pressKey(int keyIndex)
    {
        const MovementKey &key = movementKeys[keyIndex];
        if (focus == Place::KindList)
            pick(focus, key.inKindList[kind + 1]);
        else
            pick(focus, key.inDefinitionList[definition + 1]);
    }

    // The next row after the picked one, round the end, that starts with the letter.
    void typeLetter(int letterIndex)
    {
        const bool kindList = focus == Place::KindList;
        const QStringList &rows = kindList ? kinds : definitions;
        const int current = kindList ? kind : definition;
        for (int offset = 1; offset <= rows.size(); ++offset) {
            const int row = (current + offset) % int(rows.size());
            if (rows[row].startsWith(letters[letterIndex], Qt::CaseInsensitive)) {
                pick(focus, row);
                return;
            }
        }
    }

    void apply(const Action &action)
    {
        switch (action.step) {
        case Step::ClickKindRow:
            pick(Place::KindList, action.value);
            focus = Place::KindList;
            break;
        case Step::ClickDefinitionRow:
            pick(Place::DefinitionList, action.value);
            focus = Place::DefinitionList;
            break;
        case Step::MovementKey:
            pressKey(action.value);
            break;
        case Step::LetterKey:
            typeLetter(action.value);
            break;
        case Step::ClickCheck:
            focus = Place::CheckButton;
            check();
            break;
        case Step::ClickClear:
            focus = Place::ClearButton;
            clear();
            break;
        // A focused button is pressed by Space and Enter alike; elsewhere they press nothing.
        case Step::Space:
        case Step::Enter:
            if (focus == Place::CheckButton)
                check();
            else if (focus == Place::ClearButton)
                clear();
            break;
        case Step::Tab:
            moveFocus(1);
            break;
        case Step::ShiftTab:
            moveFocus(-1);
            break;
        case Step::Escape:
            break;
        case Step::ClickMessageBox:
            focus = Place::MessageBox;
            break;
        case Step::ClickPictureDisplay:
            focus = Place::PictureDisplay;
            break;
        }
    }
};

// A sequence of actions as a seeded pupil would make them: keys for a list
// only while a list has the focus, and often the right definition for the
// picked kind, so that right answers come up as well as wrong ones.
QList<Action> generate(quint32 seed, int length)
{
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return int(random() % quint32(n)); };
    Model model;
    QList<Action> actions;
    while (actions.size() < length) {
        std::array<int, stepCount> weights = {14, 14, 14, 6, 10, 5, 8, 10, 6, 2, 2, 4, 2};
        if (!model.focusInList())
            weights[int(Step::MovementKey)] = weights[int(Step::LetterKey)] = 0;
        int total = 0;
        for (int weight : weights)
            total += weight;
        int drawn = below(total);
        int chosen = 0;
        while (drawn >= weights[chosen])
            drawn -= weights[chosen++];

        Action action{Step(chosen)};
        switch (action.step) {
        case Step::ClickKindRow:
            action.value = below(10);
            break;
        case Step::ClickDefinitionRow:
            action.value = model.kind >= 0 && below(3) == 0 ? definitionOfKind[model.kind] : below(10);
            break;
        case Step::MovementKey:
            action.value = below(int(movementKeys.size()));
            break;
        case Step::LetterKey:
            action.value = below(int(letters.size()));
            break;
        default:
            break;
        }
        model.apply(action);
        actions << action;
    }
    return actions;
}

struct Outcome
{
    int failedAt = -1; // the action after which the window and the model differ; -1: none
    QString difference;
};

// Counts of what a run of sequences did, to show that it went everywhere.
struct Coverage
{
    std::array<int, stepCount> steps{};
    std::map<QString, int> messages;
};

class Pupil
{
public:
    Pupil()
    {
        quiz.window.Form_Load();
        quiz.window.showAtStart();
        started = QTest::qWaitForWindowActive(&quiz.window);
    }

    bool started = false;

    void perform(const Action &action)
    {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            focused = &quiz.window;
        switch (action.step) {
        case Step::ClickKindRow:
            pick(quiz.kindList(), action.value);
            break;
        case Step::ClickDefinitionRow:
            pick(quiz.definitionList(), action.value);
            break;
        case Step::MovementKey:
            QTest::keyClick(focused, movementKeys[action.value].key);
            break;
        case Step::LetterKey: {
            const QString &letter = letters[action.value];
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(letter.at(0).toUpper().unicode()), letter,
                                Qt::NoModifier);
            break;
        }
        case Step::ClickCheck:
            quiz.check();
            break;
        case Step::ClickClear:
            quiz.clear();
            break;
        case Step::Space:
            QTest::keyClick(focused, Qt::Key_Space);
            break;
        case Step::Tab:
            QTest::keyClick(focused, Qt::Key_Tab);
            break;
        case Step::ShiftTab:
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Step::Enter:
            QTest::keyClick(focused, Qt::Key_Return);
            break;
        case Step::Escape:
            QTest::keyClick(focused, Qt::Key_Escape);
            break;
        case Step::ClickMessageBox: {
            QWidget *text = quiz.messageBox()->viewport();
            QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
            break;
        }
        case Step::ClickPictureDisplay:
            QTest::mouseClick(quiz.pictureDisplay(), Qt::LeftButton);
            break;
        }
        // Let the window draw what changed, as it would between two of the pupil's actions.
        QCoreApplication::processEvents();
    }

    // Everything the pupil can see that differs from the model; empty if nothing does.
    QString differences(const Model &model)
    {
        QStringList found;
        const auto compareList = [&found](const char *name, ListBox *list, int row) {
            if (list->ListIndex() != row)
                found << u"%1: ListIndex %2, expected %3"_s.arg(QLatin1StringView(name)).arg(list->ListIndex()).arg(row);
            const QList<int> selected = rowsDrawnSelected(list);
            if (selected != (row < 0 ? QList<int>{} : QList<int>{row}))
                found << u"%1: %2 rows drawn as selected, expected row %3"_s.arg(QLatin1StringView(name))
                             .arg(selected.size())
                             .arg(row);
            if (row >= 0 && !list->viewport()->rect().intersects(rowRect(list, row)))
                found << u"%1: the selected row %2 is scrolled out of sight"_s.arg(QLatin1StringView(name)).arg(row);
        };
        compareList("kind list", quiz.kindList(), model.kind);
        compareList("definition list", quiz.definitionList(), model.definition);
        if (quiz.keyList()->ListIndex() != quiz.definitionList()->ListIndex())
            found << u"key list: ListIndex %1, definition list %2"_s.arg(quiz.keyList()->ListIndex())
                         .arg(quiz.definitionList()->ListIndex());
        if (quiz.keyList()->isVisible())
            found << u"key list is visible"_s;

        const Image *shown = quiz.pictureDisplay()->Picture().get();
        const Image *expected = model.picture ? quiz.storeElement(model.picture)->Picture().get() : nullptr;
        if (shown != expected || (model.picture && !expected))
            found << u"picture display: not the picture of store element %1"_s.arg(model.picture);

        if (quiz.messageBox()->Text() != model.message)
            found << u"message box: \"%1\", expected \"%2\""_s.arg(quiz.messageBox()->Text(), model.message);
        if (quiz.messageBox()->toPlainText() != QString(model.message).replace(crlf, u"\n"_s))
            found << u"message box shows \"%1\""_s.arg(quiz.messageBox()->toPlainText());

        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused->objectName() != QLatin1StringView(nameOf(model.focus)))
            found << u"focus on %1, expected %2"_s.arg(focused ? focused->objectName() : u"nothing"_s,
                                                       QLatin1StringView(nameOf(model.focus)));
        if (!quiz.errors.isEmpty())
            found << u"run-time error %1: %2"_s.arg(quiz.errors.first().at(0).toInt())
                         .arg(quiz.errors.first().at(1).toString());
        if (!quiz.window.isVisible())
            found << u"window closed"_s;
        return found.join(u"; "_s);
    }

private:
    QuizWindow quiz;
};

// Plays the actions on a fresh window, stopping at the first difference.
Outcome play(const QList<Action> &actions, Coverage *coverage = nullptr)
{
    Pupil pupil;
    if (!pupil.started)
        return {0, u"the window never became active"_s};
    Model model;
    if (const QString difference = pupil.differences(model); !difference.isEmpty())
        return {0, u"at start: "_s + difference};
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (!model.accepts(actions[i]))
            continue;
        pupil.perform(actions[i]);
        model.apply(actions[i]);
        if (const QString difference = pupil.differences(model); !difference.isEmpty())
            return {int(i), difference};
        if (coverage) {
            ++coverage->steps[std::size_t(actions[i].step)];
            ++coverage->messages[model.message == assignment ? u"assignment"_s
                                 : model.message.endsWith(rightAnswer(0).section(crlf, -2)) ? u"right answer"_s
                                                                                            : model.message.trimmed()];
        }
    }
    return {};
}

// The shortest list of actions found that still makes the window and the
// model differ: chunks are dropped, halving their size, while it still fails.
QList<Action> shrink(QList<Action> actions, Outcome &outcome)
{
    actions.resize(outcome.failedAt + 1);
    for (qsizetype chunk = actions.size() / 2; chunk >= 1;) {
        bool dropped = false;
        for (qsizetype start = 0; start < actions.size();) {
            QList<Action> candidate = actions;
            candidate.remove(start, std::min(chunk, actions.size() - start));
            const Outcome shorter = candidate.isEmpty() ? Outcome{} : play(candidate);
            if (shorter.failedAt >= 0) {
                actions = candidate.first(shorter.failedAt + 1);
                outcome = shorter;
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped)
            chunk /= 2;
    }
    return actions;
}

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    void windowFollowsModel();
};

void TestRandomPlay::windowFollowsModel()
{
    const int sequences = fromEnvironment("DIODES_RANDOM_PLAY_SEQUENCES", 1000);
    const int length = fromEnvironment("DIODES_RANDOM_PLAY_ACTIONS", 50);
    const quint32 firstSeed = quint32(fromEnvironment("DIODES_RANDOM_PLAY_SEED", 20260101));

    Coverage coverage;
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < sequences; ++n) {
        const quint32 seed = firstSeed + quint32(n);
        const QList<Action> actions = generate(seed, length);
        Outcome outcome = play(actions, &coverage);
        if (outcome.failedAt < 0)
            continue;
        const QList<Action> shortest = shrink(actions, outcome);
        QFAIL(qPrintable(u"seed %1 (DIODES_RANDOM_PLAY_SEED=%1 DIODES_RANDOM_PLAY_SEQUENCES=1 "
                         u"DIODES_RANDOM_PLAY_ACTIONS=%2): after action %3 of these %4: %5\n%6"_s.arg(seed)
                             .arg(length)
                             .arg(outcome.failedAt + 1)
                             .arg(shortest.size())
                             .arg(outcome.difference, describe(shortest))));
    }

    QStringList report;
    for (int step = 0; step < stepCount; ++step)
        report << u"%1 x%2"_s.arg(describeStep(step)).arg(coverage.steps[step]);
    qInfo("%d sequences of %d actions in %lld ms; actions: %s", sequences, length, clock.elapsed(),
          qPrintable(report.join(u", "_s)));
    for (const auto &[message, count] : coverage.messages)
        qInfo("  message box after an action: %s x%d", qPrintable(message), count);

    // A generator that never reached some action or verdict would prove little.
    if (sequences * length >= 10000) {
        for (int step = 0; step < stepCount; ++step)
            QVERIFY2(coverage.steps[step] > 0, qPrintable(describeStep(step)));
        for (const QString &message : {u"right answer"_s, wrong.trimmed(), incomplete.trimmed(), prompt.trimmed()})
            QVERIFY2(coverage.messages.count(message), qPrintable(message));
    }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
