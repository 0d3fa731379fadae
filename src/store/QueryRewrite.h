#pragma once

// Internal to the store: the small, meaning-preserving changes the engine makes to a query text
// before SQLite sees it. Values stay bound; nothing from a value is written into the text.

#include <QString>
#include <QVariantList>

namespace orvo::store::detail {

struct RewrittenQuery {
    QString sql;
    QVariantList params;
    bool rowidAdded = false; // column 0 is the row's _rowid_, hidden from the caller
    QString table;           // the one table read, when rowidAdded
};

// - "col LIKE ?" with a bound pattern that starts with literal characters becomes
//   "(col >= ? COLLATE JETNOCASE AND col < ? COLLATE JETNOCASE AND col LIKE ?)": the same rows, but
//   SQLite can answer the range from an index on col.
// - A query with a like that has to read every row and a final "ORDER BY col" gets "ORDER BY +col",
//   which sorts the matches instead of walking col's index.
// - With wantRowid, a plain "SELECT list FROM table [WHERE ...] [ORDER BY ...]" without aggregates
//   gets "_rowid_" as its first column, so that the recordset can write the current row back.
// Throws StoreError 3075 for placeholders other than plain '?' and 3061 when the values do not match
// the placeholders in number.
RewrittenQuery rewriteQuery(const QString& sql, const QVariantList& params, bool wantRowid);

} // namespace orvo::store::detail
