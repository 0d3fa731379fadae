// A word search in the real main window over the full dictionary: Enter in the English box until the
// search selects the first item of its filled list, and until that item's entry is rendered and laid out.

#include "app/MainWindowLifecycle.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "platform/InstallHome.h"
#include "platform/PlainMessageBox.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace orvo;

namespace {

const QString kBuiltHome = QStringLiteral(ORVO_BINARY_DIR "/home");
const char* const kWords[] = {"bank", "run", "ice cream", "looked", "qwertyx"};

frame::MainWindow* benchWindow = nullptr;
// Set while an Enter is timed: when the search selected item 0, before the entry opens.
const QElapsedTimer* timedEnter = nullptr;
qint64 listFilledNs = -1;

// A home in a temporary folder that borrows the build's pictures, fonts and dictionary and has its own
// histories, so that nothing of the build's home is changed.
bool makeHome(const QTemporaryDir& dir)
{
    QDir root(dir.path());
    root.mkpath(QStringLiteral("system"));
    bool ok = QFile::link(kBuiltHome + QStringLiteral("/Pictures"), root.filePath(QStringLiteral("Pictures")))
        && QFile::link(kBuiltHome + QStringLiteral("/windows"), root.filePath(QStringLiteral("windows")))
        && QFile::link(kBuiltHome + QStringLiteral("/system/Win2sys.dll"),
                       root.filePath(QStringLiteral("system/Win2sys.dll")));
    for (const char* name : {"EnglishList", "TamilList"}) {
        QFile file(root.filePath(QLatin1String(name)));
        ok = ok && file.open(QIODevice::WriteOnly);
    }
    return ok;
}

void pressEnter(frame::MainWindow& window, const QString& word)
{
    QComboBox* box = window.controls().cboEngSearch;
    box->setEditText(word);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

void runSearches(benchmark::State& state, bool layOut)
{
    frame::MainWindow& window = *benchWindow;
    const QString word = QString::fromLatin1(kWords[state.range(0)]);
    std::vector<double> ms;
    int listed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        listFilledNs = -1;
        timedEnter = &timer;
        timer.start();
        pressEnter(window, word);
        if (layOut)
            QApplication::processEvents();
        timedEnter = nullptr;
        // A word that lists nothing selects nothing: its whole Enter counts.
        const qint64 ns = !layOut && listFilledNs >= 0 ? listFilledNs : timer.nsecsElapsed();
        state.SetIterationTime(double(ns) / 1e9);
        ms.push_back(double(ns) / 1e6);
        listed = window.controls().lstMainWords->count();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["listed"] = listed;
    state.SetLabel(word.toStdString());
}

void BM_EnterToListFilled(benchmark::State& state)
{
    runSearches(state, false);
}
BENCHMARK(BM_EnterToListFilled)->DenseRange(0, std::size(kWords) - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EnterToEntryRendered(benchmark::State& state)
{
    runSearches(state, true);
}
BENCHMARK(BM_EnterToEntryRendered)->DenseRange(0, std::size(kWords) - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    resources::init();
    benchmark::Initialize(&argc, argv);

    if (!QFile::exists(kBuiltHome + QStringLiteral("/system/Win2sys.dll"))) {
        std::fprintf(stderr, "word_search_bench: no full dictionary at %s/system/Win2sys.dll; build it first. "
                             "Skipped.\n", qPrintable(kBuiltHome));
        return 0;
    }
    QTemporaryDir dir;
    if (!dir.isValid() || !makeHome(dir)) {
        std::fprintf(stderr, "word_search_bench: cannot prepare a home in a temporary folder\n");
        return 1;
    }
    platform::InstallHome::setCurrent(platform::InstallHome(dir.path()));
    // Nobody is there to close a box: plain messages go to the error stream, the not-found message is
    // answered at once.
    platform::setPlainMessageHandler(
        [](const QString& text) { std::fprintf(stderr, "word_search_bench: %s\n", qPrintable(text)); });
    frame::setMessageBoxResponder([](const frame::MessageRequest&) { return int(frame::kMsgYes); });

    auto window = std::make_unique<frame::MainWindow>();
    // Connected before the window's own handlers, so it runs before the entry opens.
    QObject::connect(window->controls().lstMainWords, &QListWidget::currentRowChanged, [](int row) {
        if (row == 0 && timedEnter && listFilledNs < 0)
            listFilledNs = timedEnter->nsecsElapsed();
    });
    if (app::startMainWindow(*window) != 0) {
        std::fprintf(stderr, "word_search_bench: the main window did not load\n");
        return 1;
    }
    QApplication::processEvents();
    benchWindow = window.get();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
