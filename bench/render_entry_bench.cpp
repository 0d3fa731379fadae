// Rendering one long entry (a verb with many senses, about 2,000 tagged pieces) into the main window's
// entry display.

#include "display/EntryRenderer.h"
#include "frame/MainWindow.h"
#include "platform/Ansi.h"
#include "platform/RichTextView.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

using orvo::platform::ansiString;

namespace {

constexpr int kSenses = 45;

// One sense: a number, definitions with typographic quotes and dashes, Tamil equivalents, examples, a
// raised figure and the separators between them: 44 pieces.
QString sense(int n)
{
    const QString tamil = ansiString({0xA4, 0xE6, 0xB8, 0xA3, 0xAE, 0x20, 0xAA, 0xEA, 0xA3, 0x9F});
    const QString quoted = ansiString({0xD2, 'q', 'u', 'i', 'c', 'k', 'l', 'y', 0xD3});
    QString s = QStringLiteral("<EB>%1.").arg(n);
    for (int part = 0; part < 4; ++part) {
        s += "<E> to move swiftly on foot " + quoted + " so that both feet leave the ground,";
        s += "<T>" + tamil + "<TB>" + tamil + "<E>;";
        s += "<I> she ran to the door" + ansiString({0xD1}) + "and out";
        s += "<N>1<E> (of a liquid) to flow<ES>2<E>,";
        s += "<IE> the river runs<EI> into the sea.";
    }
    s += "<B> Phrasal<N>3<E> run across, run into";
    s += "<BI> idiom<TI>" + tamil + "<HT>" + tamil + "<XY>.";
    return s;
}

QString longEntry()
{
    QString content = QStringLiteral("<HEB>run<N>1");
    for (int n = 1; n <= kSenses; ++n)
        content += sense(n);
    return content;
}

int pieces(const QString& content)
{
    return int(content.count(u'<'));
}

void BM_RenderLongEntry(benchmark::State& state)
{
    orvo::frame::MainWindow window;
    window.controls().lstMainWords->addItem(QStringLiteral("run(1)"));
    const QString content = longEntry();
    const QString listText = QStringLiteral("run(1)");
    for (auto _ : state)
        orvo::display::RenderEntry(window, content, listText);
    state.counters["pieces"] = pieces(content);
    state.counters["characters"] = double(content.size());
}
BENCHMARK(BM_RenderLongEntry)->Unit(benchmark::kMillisecond);

// The same with the view shown and the event loop run once, so that the written text is also laid out.
void BM_RenderLongEntryAndLayOut(benchmark::State& state)
{
    orvo::frame::MainWindow window;
    window.resize(800, 600);
    window.show();
    window.controls().rtfDisplay->show();
    window.controls().lstMainWords->addItem(QStringLiteral("run(1)"));
    const QString content = longEntry();
    const QString listText = QStringLiteral("run(1)");
    for (auto _ : state) {
        orvo::display::RenderEntry(window, content, listText);
        QCoreApplication::processEvents();
    }
    state.counters["pieces"] = pieces(content);
}
BENCHMARK(BM_RenderLongEntryAndLayOut)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
