#include "app/DumpCommand.h"

#include "app/EntryExport.h"
#include "display/EntryFields.h"
#include "platform/InstallHome.h"
#include "platform/Settings.h"
#include "store/Database.h"

#include <QJsonDocument>
#include <QTextStream>
#include <cstdio>

namespace orvo::app {

namespace {

constexpr auto kUsage = "usage: orvo-dictionary dump [--json]\n";

} // namespace

int runDumpCommand(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool json = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out << kUsage;
            return 0;
        } else {
            err << "orvo-dictionary dump: unexpected argument " << argument << '\n' << kUsage;
            return 2;
        }
    }

    try {
        const platform::InstallHome& home = platform::InstallHome::current();
        const store::Database db = store::Database::open(
            platform::resolvePath(home.systemDirectory(), QStringLiteral("\\Win2sys.dll")), false, true,
            platform::databaseConnectString());
        store::Recordset rows = db.openRecordset(QStringLiteral("select Word, Content from Words order by WordID"),
                                                 {}, store::dbOpenSnapshot);
        if (!json)
            out << tsvHeader() << '\n';
        for (; !rows.eof(); rows.moveNext()) {
            const display::EntryFields fields =
                display::readEntryFields(rows.field(0).toString(), rows.field(1).toString());
            if (json)
                out << QJsonDocument(entryFieldsJson(fields)).toJson(QJsonDocument::Compact) << '\n';
            else
                out << entryFieldsTsv(fields) << '\n';
        }
    } catch (const store::StoreError& error) {
        out.flush();
        err << "orvo-dictionary dump: " << error.description() << '\n';
        return 2;
    }
    out.flush();
    return out.status() == QTextStream::Ok ? 0 : 2;
}

} // namespace orvo::app
