// The extended search on the full dictionary of the build's home, through the real main window
// (offscreen): whole-word searches against grep over a dump of the same entry text and against the plain
// pattern scan, and a partial search that fills the list, with Cancel pressed half-way.

#include "app/MainWindowLifecycle.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "lookup/ExtendedSearch.h"
#include "lookup/ResultList.h"
#include "platform/InstallHome.h"
#include "platform/PictureButton.h"
#include "platform/PlainMessageBox.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace orvo;

namespace {

struct Home {
    std::unique_ptr<frame::MainWindow> window;
    QTemporaryDir dir;
    QString dumpPath;

    Home()
    {
        platform::InstallHome::setCurrent(platform::InstallHome(QStringLiteral(ORVO_BINARY_DIR "/home")));
        resources::init();
        platform::setPlainMessageHandler([](const QString& text) {
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        });
        frame::setMessageBoxResponder([](const frame::MessageRequest&) { return int(frame::kMsgYes); });
        window = std::make_unique<frame::MainWindow>();
        if (app::startMainWindow(*window) != 0) {
            std::fprintf(stderr, "cannot open the home dictionary\n");
            std::exit(1);
        }

        // The entry text, one entry after another, for grep.
        dumpPath = dir.filePath(QStringLiteral("content.txt"));
        QFile dump(dumpPath);
        dump.open(QIODevice::WriteOnly);
        store::Recordset rows = programState().DictionaryDb.openRecordset(QStringLiteral("SELECT Content FROM Words"));
        for (; !rows.eof(); rows.moveNext()) {
            dump.write(rows.field(0).toString().toUtf8());
            dump.write("\n");
        }
    }

    frame::MainControls& c() { return window->controls(); }

    // Enter on the text with the English box in use: the command runs to its end (list, count, entry).
    double search(const QString& text, qint16 mode)
    {
        programState().SearchMode = mode;
        c().cboEngSearch->clear();
        QElapsedTimer timer;
        timer.start();
        lookup::runExtendedSearch(*window, text);
        return timer.nsecsElapsed() / 1e6;
    }
};

std::unique_ptr<Home> theHome;

Home& home()
{
    if (!theHome)
        theHome = std::make_unique<Home>();
    return *theHome;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double grepMs(const QString& word)
{
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess grep;
        grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-w"), QStringLiteral("-F"), word, home().dumpPath});
        grep.waitForFinished(-1);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

double plainScanMs(const QString& word)
{
    lookup::setContentIndexUse(false);
    std::vector<double> times;
    for (int i = 0; i < 3; ++i)
        times.push_back(home().search(word, kWholeWord));
    lookup::setContentIndexUse(true);
    return median(times);
}

const char* const kWords[] = {"bank", "light", "run"};

void BM_WholeWord(benchmark::State& state)
{
    const QString word = QLatin1String(kWords[state.range(0)]);
    state.SetLabel(kWords[state.range(0)]);
    Home& h = home();
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = h.search(word, kWholeWord);
        state.SetIterationTime(ms / 1e3);
        times.push_back(ms);
    }
    const double ours = median(times);
    const double grep = grepMs(word);
    const double plain = plainScanMs(word);
    state.counters["items"] = h.c().lstMainWords->count();
    state.counters["ms"] = ours;
    state.counters["grep_ms"] = grep;
    state.counters["ours/grep"] = ours / grep;
    state.counters["plain_ms"] = plain;
    state.counters["plain/ours"] = plain / ours;
    std::fprintf(stderr, "%s: extended %.1f ms, grep -c -w -F %.1f ms (ratio %.2f), plain scan %.1f ms (%.1fx), %s\n",
                 kWords[state.range(0)], ours, grep, ours / grep, plain, plain / ours,
                 qPrintable(h.c().lblCount->text()));
}
BENCHMARK(BM_WholeWord)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// "ing" occurs in far more entries than the list holds: the list fills to its capacity.
void BM_PartialToCapacity(benchmark::State& state)
{
    Home& h = home();
    for (auto _ : state) {
        const double ms = h.search(QStringLiteral("ing"), kPartial);
        state.SetIterationTime(ms / 1e3);
        state.counters["items"] = h.c().lstMainWords->count();
    }
}
BENCHMARK(BM_PartialToCapacity)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Cancel pressed half-way through the same search: the time from the click to the end of the command.
void BM_PartialCancelHalfway(benchmark::State& state)
{
    Home& h = home();
    const double full = h.search(QStringLiteral("ing"), kPartial);
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer sinceClick;
        QTimer::singleShot(int(full / 2), h.window.get(), [&] {
            sinceClick.start();
            h.c().CmdCancel->click();
        });
        h.search(QStringLiteral("ing"), kPartial);
        const double ms = sinceClick.isValid() ? sinceClick.nsecsElapsed() / 1e6 : -1;
        state.SetIterationTime(std::max(ms, 0.0) / 1e3);
        worst = std::max(worst, ms);
        state.counters["items"] = h.c().lstMainWords->count();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_PartialCancelHalfway)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theHome.reset(); // the window goes before the application
    return 0;
}
