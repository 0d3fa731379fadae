#include "store/ContentIndex.h"

#include <QSet>

namespace orvo::store {

bool hasContentIndex(const Database& db)
{
    const Recordset rows = db.openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"),
        {QLatin1String(kContentIndexTable)}, dbOpenSnapshot);
    return !rows.eof();
}

qint64 contentIndexCandidates(const Database& db, const QString& match)
{
    const Recordset count = db.openRecordset(
        QStringLiteral("SELECT count(*) FROM WordsText WHERE WordsText MATCH ?"), {match}, dbOpenSnapshot);
    return count.field(0).toLongLong();
}

QString contentIndexRun(QStringView key)
{
    QStringView best;
    qsizetype start = 0;
    const auto closeRun = [&](qsizetype end) {
        if (end - start > best.size())
            best = key.mid(start, end - start);
    };
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == u'*' || c == u'?' || c == u'#') {
            closeRun(i);
            start = i + 1;
        } else if (c == u'[') {
            closeRun(i);
            const qsizetype close = key.indexOf(u']', i + 1);
            if (close < 0)
                return {};
            i = close;
            start = close + 1;
        }
    }
    closeRun(key.size());
    return best.toString();
}

QString contentIndexMatch(QStringView run)
{
    if (run.size() < 3)
        return {};
    // Trigrams that cover the run without overlapping, and the last one: every row holding the run holds
    // them, and each trigram asked for costs a list of rows to read.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 3 <= run.size(); i += 3)
        starts << i;
    if (run.size() % 3 != 0)
        starts << run.size() - 3;
    QString match;
    QSet<QString> seen;
    for (const qsizetype i : starts) {
        QString trigram = run.mid(i, 3).toString();
        if (seen.contains(trigram))
            continue;
        seen.insert(trigram);
        if (!match.isEmpty())
            match += QStringLiteral(" AND ");
        match += QLatin1Char('"') + trigram.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    return match;
}

} // namespace orvo::store
