#pragma once

#include "store/Database.h"

#include <QString>
#include <QStringView>

namespace orvo::store {

// A trigram index over Words.Content (an FTS5 table that keeps no text of its own), built by the
// dictionary writer. A `Content like` pattern around a word can only match entries that hold the
// word's characters, and the index names those rows at once; the pattern is then tried on them alone,
// so the rows, their order and their number are those of the plain scan.
inline constexpr const char* kContentIndexTable = "WordsText";

// The condition that keeps the candidate rows of a Words query; its one `?` takes contentIndexMatch().
inline constexpr const char* kContentCandidates =
    "WordID IN (SELECT rowid FROM WordsText WHERE WordsText MATCH ?)";

// How many rows the index names for a contentIndexMatch() text.
qint64 contentIndexCandidates(const Database& db, const QString& match);

// Whether the dictionary file has the index (files written before it existed have not).
bool hasContentIndex(const Database& db);

// The longest run of characters of key that stand for themselves in a like pattern: what every match
// of a pattern built around key contains, compared without regard to case. Characters after '*', '?',
// '#' or inside brackets are left out; an unclosed '[' leaves nothing.
QString contentIndexRun(QStringView key);

// The MATCH text that finds every row holding run (and a few more): trigrams that cover it, all
// required. Empty when run is shorter than three characters, which the index cannot answer (scan
// those rows instead).
QString contentIndexMatch(QStringView run);

} // namespace orvo::store
