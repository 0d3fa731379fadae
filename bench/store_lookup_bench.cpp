// Look-ups against a synthetic 150,000-headword dictionary built once in a temporary folder.

#include "store/Database.h"
#include "store/DictionaryWriter.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace orvo::store;

namespace {

constexpr int kWords = 150000;

QString headword(int i)
{
    // Distinct, word-like, unevenly spread keys; every 10th has homonyms.
    static const char* const syllables[] = {"ba", "ke", "ri", "mo", "tu", "la", "sen", "dor", "pi", "gra",
                                            "vu", "nek", "sho", "te", "qua", "ly"};
    QString word;
    int n = i;
    do {
        word += QLatin1String(syllables[n % 16]);
        n /= 16;
    } while (n > 0);
    return word;
}

struct Fixture {
    QTemporaryDir dir;
    Database db;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("Win2sys.dll"));
        QElapsedTimer timer;
        timer.start();
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        QRandomGenerator random(42);
        const QString filler = QStringLiteral("<b>%1</b> (n) a thing of the kind, used in the sense of the word; "
                                              "see also (%2) and the many other senses that follow here. ");
        int id = 0;
        for (int i = 0; id < kWords; ++i) {
            const QString word = headword(i);
            const int homonyms = i % 10 == 0 ? 3 : 1;
            for (int h = 1; h <= homonyms && id < kWords; ++h) {
                const QString key = homonyms > 1 ? word + QString::number(h) : word;
                writer.addWord(key, filler.arg(key, headword(int(random.bounded(kWords)))), ++id);
            }
            if (i % 3 == 0)
                writer.addSubWord(word + QStringLiteral("s"), word + QStringLiteral("s"), word);
        }
        writer.setOptions(QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("P"));
        writer.finish();
        std::fprintf(stderr, "built %d words in %lld ms\n", kWords, timer.elapsed());
        db = Database::open(path, false, false, QStringLiteral(";pwd=zulop"));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_WordEquals(benchmark::State& state)
{
    const Database& db = fixture().db;
    const QString key = headword(4321).toUpper();
    for (auto _ : state) {
        Recordset rs = db.openRecordset(QStringLiteral("select Content,WordID,word from Words where word = ?"), {key});
        benchmark::DoNotOptimize(rs.field(0));
    }
}
BENCHMARK(BM_WordEquals)->Unit(benchmark::kMicrosecond);

// The word search: headword and homonyms, through the index range derived from the pattern.
void BM_WordSearchLike(benchmark::State& state)
{
    const Database& db = fixture().db;
    const QString key = headword(4320); // has homonyms 1-3
    const QString sql = QStringLiteral(
        "SELECT word, content, WordID FROM Words WHERE word LIKE ? OR word = ? ORDER BY WordID");
    for (auto _ : state) {
        int rows = 0;
        for (Recordset rs = db.openRecordset(sql, {key + QStringLiteral("[1-9]"), key}); !rs.eof(); rs.moveNext())
            ++rows;
        if (rows != 3)
            state.SkipWithError("expected three homonyms");
    }
}
BENCHMARK(BM_WordSearchLike)->Unit(benchmark::kMicrosecond);

// The same rows without the index: the pattern has no literal prefix, so every row is tried.
void BM_WordSearchLikeFullScan(benchmark::State& state)
{
    const Database& db = fixture().db;
    const QString key = headword(4320);
    const QString sql = QStringLiteral(
        "SELECT word, content, WordID FROM Words WHERE word LIKE ? OR word = ? ORDER BY WordID");
    for (auto _ : state) {
        int rows = 0;
        for (Recordset rs = db.openRecordset(sql, {QStringLiteral("[") + key.left(1) + QStringLiteral("]")
                                                       + key.mid(1) + QStringLiteral("[1-9]"), key});
             !rs.eof(); rs.moveNext())
            ++rows;
        if (rows != 3)
            state.SkipWithError("expected three homonyms");
    }
}
BENCHMARK(BM_WordSearchLikeFullScan)->Unit(benchmark::kMillisecond);

void BM_WordIdStep(benchmark::State& state)
{
    const Database& db = fixture().db;
    qlonglong id = 1;
    for (auto _ : state) {
        Recordset rs = db.openRecordset(QStringLiteral("Select * from words where WordId = ?"), {id});
        benchmark::DoNotOptimize(rs.field(QStringLiteral("word")));
        id = id % kWords + 1;
    }
}
BENCHMARK(BM_WordIdStep)->Unit(benchmark::kMicrosecond);

// The entry-text search of the extended search: every Content through the pattern.
void BM_ContentWholeWord(benchmark::State& state)
{
    const Database& db = fixture().db;
    const QString pattern = QStringLiteral("*[( ),(>)]") + headword(777) + QStringLiteral("[(;),( ),(,).]*");
    for (auto _ : state) {
        int rows = 0;
        for (Recordset rs = db.openRecordset(
                 QStringLiteral("SELECT Word, content,WordID FROM Words where Content like ? order by Word"), {pattern});
             !rs.eof(); rs.moveNext())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ContentWholeWord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
