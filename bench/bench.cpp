// Figures for the program against a bare Qt window with one label, measured
// side by side in one run:
//   (a) time from spawning the process to the end of the window's first paint,
//   (b) peak memory (maximum resident set size) of that process,
//   (c) the time of a check press and of a kind pick, repaint included.
// BENCH_RUNS (start-ups of each, default 21) and BENCH_REPETITIONS (presses
// and picks, default 2000) change how many.

#include "catalogue.h"
#include "commandbutton.h"
#include "diodecatalogue.h"
#include "listbox.h"
#include "merovan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct StartUp
{
    double firstPaintMs = 0;
    double peakMiB = 0;
};

// Spawns the program, reads the first-paint time it prints and takes its
// peak memory from the kernel's accounting when it ends.
StartUp spawn(const char *program)
{
    int output[2];
    if (pipe(output) != 0)
        qFatal("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const std::string spawnedAt =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    setenv("BENCH_SPAWNED_AT_NS", spawnedAt.c_str(), 1);
    char *arguments[] = {const_cast<char *>(program), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program, &actions, nullptr, arguments, environ) != 0)
        qFatal("cannot start %s", program);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string printed;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, std::size_t(got));
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long long nanoseconds = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(printed.c_str(), "first-paint-ns %lld", &nanoseconds) != 1)
        qFatal("%s did not report its first paint: %s", program, printed.c_str());
    return {double(nanoseconds) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median of the ratios of the two start-ups of each round: the machine's
// load changes less within a round than over the whole run.
double medianRatio(const std::vector<double> &measured, const std::vector<double> &yardstick)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size(); ++i)
        ratios.push_back(measured[i] / yardstick[i]);
    return median(ratios);
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Counts paint events anywhere in the window, to show the repaint was timed.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Times the action followed by processing the events it posted, the repaint
// among them, as the event loop would between two of the pupil's actions.
template <typename Action>
std::vector<double> timeEach(int repetitions, PaintCounter &counter, Action action, int &paints)
{
    std::vector<double> microseconds;
    microseconds.reserve(std::size_t(repetitions));
    const int before = counter.paints;
    QElapsedTimer clock;
    for (int i = 0; i < repetitions; ++i) {
        clock.start();
        action(i);
        QCoreApplication::processEvents();
        microseconds.push_back(double(clock.nsecsElapsed()) / 1e3);
    }
    paints = counter.paints - before;
    return microseconds;
}

void reactions(int repetitions)
{
    Merovan window(diodeCatalogue());
    window.Form_Load();
    window.showAtStart();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was never shown");
    auto *kinds = window.findChild<ListBox *>(QStringLiteral("kindList"));
    auto *definitions = window.findChild<ListBox *>(QStringLiteral("definitionList"));
    auto *check = window.findChild<CommandButton *>(QStringLiteral("checkButton"));
    PaintCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);

    // Two kinds that both show without scrolling, picked in turn, so that
    // every pick changes the row and the picture.
    const QPoint kindRows[2] = {kinds->visualItemRect(kinds->item(1)).center(),
                                kinds->visualItemRect(kinds->item(3)).center()};
    int pickPaints = 0;
    const auto picks = timeEach(repetitions, counter, [&](int i) {
        QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kindRows[i % 2]);
    }, pickPaints);

    // The right pair for varicap, so that each press writes the three-line answer.
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->visualItemRect(kinds->item(0)).center());
    definitions->scrollToItem(definitions->item(5));
    QTest::mouseClick(definitions->viewport(), Qt::LeftButton, {},
                      definitions->visualItemRect(definitions->item(5)).center());
    QCoreApplication::processEvents();
    int checkPaints = 0;
    const auto presses = timeEach(repetitions, counter, [&](int) {
        QTest::mouseClick(check, Qt::LeftButton);
    }, checkPaints);

    std::printf("(c) kind pick:   median %.0f us, 90th percentile %.0f us over %d picks (%d paint events)\n",
                median(picks), percentile(picks, 0.9), repetitions, pickPaints);
    std::printf("    check press: median %.0f us, 90th percentile %.0f us over %d presses (%d paint events)"
                "   goal: under 1000 us\n",
                median(presses), percentile(presses, 0.9), repetitions, checkPaints);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = fromEnvironment("BENCH_RUNS", 21);
    const int repetitions = fromEnvironment("BENCH_REPETITIONS", 2000);

    // One run of each first, so that neither pays alone for a cold disk cache.
    spawn(BARE_WINDOW);
    spawn(DIODES_WINDOW);
    std::vector<double> bareTimes, diodesTimes, bareMemory, diodesMemory;
    for (int run = 0; run < runs; ++run) {
        // Alternating which goes first evens out drift in the machine's load.
        for (int turn = 0; turn < 2; ++turn) {
            const bool bare = (run + turn) % 2 == 0;
            const StartUp figures = spawn(bare ? BARE_WINDOW : DIODES_WINDOW);
            (bare ? bareTimes : diodesTimes).push_back(figures.firstPaintMs);
            (bare ? bareMemory : diodesMemory).push_back(figures.peakMiB);
        }
    }
    std::printf("Medians of %d alternating start-ups each, platform %s:\n", runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toLocal8Bit().constData());
    std::printf("(a) first paint: diodes %.1f ms, bare window %.1f ms, ratio %.2f   goal: at most 1.15\n",
                median(diodesTimes), median(bareTimes), medianRatio(diodesTimes, bareTimes));
    std::printf("(b) peak memory: diodes %.1f MiB, bare window %.1f MiB, ratio %.2f   goal: at most 1.15\n",
                median(diodesMemory), median(bareMemory), medianRatio(diodesMemory, bareMemory));
    std::fflush(stdout);

    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    reactions(repetitions);
    return 0;
}
