// Figures for the program's start-up against two yardsticks, measured side by
// side in one run on whatever display Qt finds (the bench target starts its
// own X server):
//   the floor, a plain window showing the same texts in plain labels, and
//   a bare window with one label,
// each figure taken from spawning the process to the end of the window's
// first complete paint:
//   (a) the time, (b) the CPU time, (c) the peak memory (maximum resident set
//   size), (d) the instructions, counted by callgrind where valgrind is
//   installed, since they do not move with the machine's load;
// and then (e) the time of a kind pick and of a check press, repaint included.
// Instructions and peak memory have goals; the times, which move with the
// machine's load, are printed for information.
// BENCH_RUNS (start-ups of each, default 41) and BENCH_REPETITIONS (presses
// and picks, default 2000) change how many.

#include "catalogue.h"
#include "commandbutton.h"
#include "diodecatalogue.h"
#include "listbox.h"
#include "merovan.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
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
    double cpuMs = 0;
    double peakMiB = 0;
};

std::string nowInNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Runs the command to its end, returns what it printed; its resource usage
// goes to usage.
std::string run(char *const arguments[], rusage &usage)
{
    int output[2];
    if (pipe(output) != 0)
        qFatal("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    setenv("BENCH_SPAWNED_AT_NS", nowInNanoseconds().c_str(), 1);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ) != 0)
        qFatal("cannot start %s", arguments[0]);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string printed;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, std::size_t(got));
    close(output[0]);
    int status = 0;
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed: %s", arguments[0], printed.c_str());
    return printed;
}

double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

// Spawns the program, reads the first-paint time it prints and takes its CPU
// time and peak memory from the kernel's accounting: it ends right after.
StartUp spawn(const char *program)
{
    char *arguments[] = {const_cast<char *>(program), nullptr};
    rusage usage{};
    const std::string printed = run(arguments, usage);
    long long nanoseconds = 0;
    if (std::sscanf(printed.c_str(), "first-paint-ns %lld", &nanoseconds) != 1)
        qFatal("%s did not report its first paint: %s", program, printed.c_str());
    return {double(nanoseconds) / 1e6, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            double(usage.ru_maxrss) / 1024.0};
}

// The instructions the program runs until its first complete paint, all its
// threads together, as callgrind counts them; 0 without valgrind.
double instructions(const char *program)
{
    const std::string outFile = "--callgrind-out-file=" + QDir::temp()
                                                             .filePath(QStringLiteral("diodes-bench-callgrind.%1")
                                                                           .arg(QCoreApplication::applicationPid()))
                                                             .toStdString();
    char *arguments[] = {const_cast<char *>("valgrind"), const_cast<char *>("--tool=callgrind"),
                         const_cast<char *>("--quiet"), const_cast<char *>(outFile.c_str()),
                         const_cast<char *>(program), nullptr};
    rusage usage{};
    run(arguments, usage);
    QFile profile(QString::fromStdString(outFile.substr(outFile.find('=') + 1)));
    if (!profile.open(QIODevice::ReadOnly))
        return 0;
    double total = 0;
    while (!profile.atEnd()) {
        const QByteArray line = profile.readLine();
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            total = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    profile.remove();
    return total;
}

bool valgrindInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The ratios of the two start-ups of each round: the machine's load changes
// less within a round than over the whole run.
std::vector<double> ratiosByRound(const std::vector<double> &measured, const std::vector<double> &yardstick)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size(); ++i)
        ratios.push_back(measured[i] / yardstick[i]);
    return ratios;
}

double medianRatio(const std::vector<double> &measured, const std::vector<double> &yardstick)
{
    return median(ratiosByRound(measured, yardstick));
}

// The range that holds the median of all possible rounds with about 95 %
// certainty, read off the sorted ratios by rank, whatever their spread: a
// ratio whose range reaches past its goal has not settled the goal.
std::pair<double, double> medianRange(std::vector<double> ratios)
{
    std::sort(ratios.begin(), ratios.end());
    const double n = double(ratios.size());
    const double half = 1.96 * std::sqrt(n) / 2;
    const auto rank = [&](double r) { return std::size_t(std::clamp(r, 1.0, n)) - 1; };
    return {ratios[rank(std::floor(n / 2 - half))], ratios[rank(std::ceil(n / 2 + half + 1))]};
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
    const QPoint kindRows[2] = {kinds->visualRect(kinds->model()->index(1, 0)).center(),
                                kinds->visualRect(kinds->model()->index(3, 0)).center()};
    int pickPaints = 0;
    const auto picks = timeEach(repetitions, counter, [&](int i) {
        QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kindRows[i % 2]);
    }, pickPaints);

    // The right pair for varicap, so that each press writes the three-line answer.
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->visualRect(kinds->model()->index(0, 0)).center());
    definitions->scrollTo(definitions->model()->index(5, 0));
    QTest::mouseClick(definitions->viewport(), Qt::LeftButton, {},
                      definitions->visualRect(definitions->model()->index(5, 0)).center());
    QCoreApplication::processEvents();
    int checkPaints = 0;
    const auto presses = timeEach(repetitions, counter, [&](int) {
        QTest::mouseClick(check, Qt::LeftButton);
    }, checkPaints);

    std::printf("(e) kind pick:   median %.0f us, 90th percentile %.0f us over %d picks (%d paint events)\n",
                median(picks), percentile(picks, 0.9), repetitions, pickPaints);
    std::printf("    check press: median %.0f us, 90th percentile %.0f us over %d presses (%d paint events)\n",
                median(presses), percentile(presses, 0.9), repetitions, checkPaints);
}

struct Figures
{
    std::vector<double> time, cpu, memory;
};

// The median, and the median of the ratios against the floor within each
// round: the machine's load changes less within a round than over the run.
// A figure without a goal is printed for information.
void printRow(const char *label, const char *unit, const std::vector<double> Figures::*figure,
              const Figures &program, const Figures &floor, const Figures &bare, const char *goal = nullptr)
{
    const std::vector<double> ratios = ratiosByRound(program.*figure, floor.*figure);
    const auto [low, high] = medianRange(ratios);
    const std::string goalText = goal ? std::string("goal: at most ") + goal : std::string("no goal");
    std::printf("%-29s %7.1f %-3s  floor %7.1f %-3s  ratio %.2f [%.2f, %.2f]  %-18s (bare window %.1f %s, "
                "ratio %.2f)\n",
                label, median(program.*figure), unit, median(floor.*figure), unit, median(ratios), low, high,
                goalText.c_str(), median(bare.*figure), unit, medianRatio(program.*figure, bare.*figure));
}

} // namespace

int main(int, char *argv[])
{
    const int runs = fromEnvironment("BENCH_RUNS", 41);
    const int repetitions = fromEnvironment("BENCH_REPETITIONS", 2000);
    const char *const programs[3] = {DIODES_WINDOW, FLOOR_WINDOW, BARE_WINDOW};

    // One run of each first, so that none pays alone for a cold disk cache.
    for (const char *program : programs)
        spawn(program);
    Figures figures[3];
    for (int run = 0; run < runs; ++run) {
        // Turning the order round each round evens out drift in the machine's load.
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (run + turn) % 3;
            const StartUp startUp = spawn(programs[which]);
            figures[which].time.push_back(startUp.firstPaintMs);
            figures[which].cpu.push_back(startUp.cpuMs);
            figures[which].memory.push_back(startUp.peakMiB);
        }
    }
    std::printf("Medians of %d start-ups each, in turn, from spawning to the end of the first complete paint,\n"
                "on platform %s; the floor shows the same texts in plain labels; in brackets, the range that\n"
                "holds the median ratio with about 95 %% certainty:\n",
                runs, qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")).toLocal8Bit().constData());
    printRow("(a) time to first paint", "ms", &Figures::time, figures[0], figures[1], figures[2]);
    printRow("(b) CPU time until then", "ms", &Figures::cpu, figures[0], figures[1], figures[2]);
    printRow("(c) peak memory", "MiB", &Figures::memory, figures[0], figures[1], figures[2], "1.10");
    if (valgrindInstalled()) {
        double counted[3];
        for (int which = 0; which < 3; ++which)
            counted[which] = instructions(programs[which]) / 1e6;
        std::printf("%-29s %7.1f M    floor %7.1f M    ratio %.2f  goal: at most 1.20   (bare window %.1f M, ratio %.2f)\n",
                    "(d) instructions until then", counted[0], counted[1], counted[0] / counted[1], counted[2],
                    counted[0] / counted[2]);
    } else {
        std::printf("(d) instructions until then: not counted, valgrind is not installed\n");
    }
    std::fflush(stdout);

    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    reactions(repetitions);
    return 0;
}
