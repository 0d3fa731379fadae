// Making and playing back pronunciation clips: the voice, the encoder, a whole clip, reading a clip out
// of a full-size archive, and how long a Ctrl+click waits beyond the clip itself.

#include "clips/OggOpus.h"
#include "clips/Speaking.h"
#include "clips/Voice.h"
#include "platform/MediaPlayer.h"
#include "store/ClipArchive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace orvo;

namespace {

// Everyday words of one to four syllables, as the default set holds them.
const QStringList& words()
{
    static const QStringList list = {"bank", "river", "thorough", "because", "dictionary", "yacht",
                                     "beautiful", "question", "colonel", "ice cream", "however", "eat"};
    return list;
}

const clips::Voice& voice()
{
    static const clips::Voice v;
    return v;
}

void BM_Speak(benchmark::State& state)
{
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(voice().speak(words()[i++ % words().size()].toLatin1()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Speak)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state)
{
    const std::vector<qint16> speech = clips::trimSilence(voice().speak("dictionary").samples, 16000);
    for (auto _ : state)
        benchmark::DoNotOptimize(clips::encodeOggOpus(speech, 16000));
    state.SetItemsProcessed(state.iterations());
    state.counters["audio_ms"] = double(speech.size()) / 16.0;
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

void BM_MakeClip(benchmark::State& state)
{
    qsizetype i = 0;
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += clips::makeClip(voice(), words()[i++ % words().size()]).size();
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_clip"] = double(bytes) / double(state.iterations());
}
BENCHMARK(BM_MakeClip)->Unit(benchmark::kMillisecond);

// A clip out of an archive the size of the largest letter of the full set (~17,000 clips).
void BM_ReadClip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scomb"));
    {
        QList<QByteArray> clips;
        for (int i = 0; i < 17000; ++i)
            clips << QByteArray(3200, char(i));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(store::buildClipArchive(clips));
    }
    qint64 n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::readClip(path, n));
        n = n * 7919 % 17000 + 1;
    }
}
BENCHMARK(BM_ReadClip)->Unit(benchmark::kMicrosecond);

// The whole playing of a clip less the clip's own length: starting the player, reaching the end, letting
// go. With no sound device GStreamer plays to a null sink in real time.
void BM_PlayingBeyondTheClip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wave.mp3"));
    const std::vector<qint16> speech = clips::trimSilence(voice().speak("bank").samples, 16000);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(clips::encodeOggOpus(speech, 16000));
    file.close();
    const double clipSeconds = double(speech.size()) / 16000.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (platform::PlayMediaFile(path) != platform::PlayOutcome::Ended)
            state.SkipWithError("the clip did not play to its end");
        state.SetIterationTime(std::max(0.0, double(timer.nsecsElapsed()) / 1e9 - clipSeconds));
    }
    state.counters["clip_ms"] = clipSeconds * 1000.0;
}
BENCHMARK(BM_PlayingBeyondTheClip)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    platform::chooseMediaBackend();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
