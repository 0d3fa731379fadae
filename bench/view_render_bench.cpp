// Writing an entry into the view the renderer's way: per piece, set the style, read the insertion
// font, insert; then the closing full stop, caret to 0, and the layout when the event loop runs.
#include "platform/Ansi.h"
#include "platform/RichTextView.h"

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using orvo::platform::RichTextView;

namespace {

struct Piece {
    QString text;
    QString font;
    double size;
    bool bold;
    bool italic;
    quint32 color;
    int offset;
};

// A mix like a long entry: English definitions, Tamil equivalents, a blue headword, raised digits.
std::vector<Piece> makeEntry(int count)
{
    const QString tamil = orvo::platform::ansiString({0xAA, 0xEA, 0xA3, 0x9F, 0xE8, 0x9C, 0x20});
    std::vector<Piece> pieces;
    pieces.reserve(count);
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: pieces.push_back({"bank ", "Arial", 10, true, false, 0xFF0000, 0}); break;
        case 1: pieces.push_back({"2 ", "Arial", 8, false, true, 0, 50}); break;
        case 2: pieces.push_back({"the land along a river, ", "Arial", 10, false, false, 0, 0}); break;
        default: pieces.push_back({tamil, "TAM_Aniezhai", 12, false, false, 0, 0}); break;
        }
    }
    return pieces;
}

void BM_RenderEntry(benchmark::State& state)
{
    RichTextView view;
    view.resize(600, 400);
    view.show();
    const std::vector<Piece> pieces = makeEntry(int(state.range(0)));
    for (auto _ : state) {
        view.setText(QString());
        view.setSelIndent(50);
        view.setSelHangingIndent(75);
        for (const Piece& p : pieces) {
            view.setSelBold(p.bold);
            view.setSelItalic(p.italic);
            view.setSelFontSize(p.size);
            view.setSelColor(p.color);
            view.setSelFontName(p.font);
            view.setSelCharOffset(p.offset);
            benchmark::DoNotOptimize(view.selFontName());
            view.setSelText(p.text);
        }
        if (!view.text().trimmed().endsWith(QLatin1Char('.')))
            view.setSelText(QStringLiteral("."));
        view.setSelStart(0);
        QApplication::processEvents(); // the one layout of the whole entry
        benchmark::DoNotOptimize(view.document()->size()); // all of it, not only the visible part
    }
    state.counters["chars"] = double(view.text().size());
}
BENCHMARK(BM_RenderEntry)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
