// The dump of the whole dictionary as the command writes it: every row of Words read in dictionary
// order, its content read into fields and written as a TSV line or a JSON line (into memory, so that
// the figure is the program's own work, not the terminal's). The target is 10 s for the full dictionary.

#include "app/EntryExport.h"
#include "display/EntryFields.h"
#include "platform/Settings.h"
#include "store/Database.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

const QString kDictionary = QStringLiteral(ORVO_BINARY_DIR "/home/system/Win2sys.dll");

template <typename Write>
void dumpAll(benchmark::State& state, Write&& write)
{
    const store::Database db = store::Database::open(kDictionary, false, true, platform::databaseConnectString());
    qint64 entries = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        store::Recordset rows = db.openRecordset(QStringLiteral("select Word, Content from Words order by WordID"),
                                                 {}, store::dbOpenSnapshot);
        for (; !rows.eof(); rows.moveNext()) {
            const display::EntryFields fields =
                display::readEntryFields(rows.field(0).toString(), rows.field(1).toString());
            bytes += write(fields);
            ++entries;
        }
    }
    state.counters["entries"] = benchmark::Counter(double(entries) / double(state.iterations()));
    state.counters["MB"] = benchmark::Counter(double(bytes) / double(state.iterations()) / 1e6);
}

void BM_DumpTsv(benchmark::State& state)
{
    dumpAll(state, [](const display::EntryFields& fields) { return app::entryFieldsTsv(fields).toUtf8().size() + 1; });
}
BENCHMARK(BM_DumpTsv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DumpJsonLines(benchmark::State& state)
{
    dumpAll(state, [](const display::EntryFields& fields) {
        return QJsonDocument(app::entryFieldsJson(fields)).toJson(QJsonDocument::Compact).size() + 1;
    });
}
BENCHMARK(BM_DumpJsonLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
