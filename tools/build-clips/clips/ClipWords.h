#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orvo::store {
class Database;
}

namespace orvo::clips {

// The dictionary's words as the clip chooser needs them, keyed by their lower-case lookup keys.
struct DictionaryWords {
    QHash<QString, QStringList> headwords; // key -> the entries' spellings as shown (first spelling of each)
    QSet<QString> forms;                   // keys of the derived forms (SubWords)
};

// Reads the headwords (as their entries show them) and the derived forms. Throws StoreError.
DictionaryWords readDictionaryWords(const store::Database& db);

// One clip: what the voice says, and the lookup keys (lower case) the sound table plays it for.
struct ClipRequest {
    QString text;
    QStringList keys;
    QChar archive() const { return keys.front().front(); }
};

enum class ClipSet {
    Frequent, // the headwords and derived forms among the frequent words, and every everyday entry
    All,      // those and every headword
};

// The clips of a set. A key gets one clip: the first word that claims it, unless a later one is
// spelt exactly as the key (ill before I'll, were before we're). A form ending in a full stop is also
// played for its key without the stop, the word a click picks. Forms the voice cannot say (see
// spokenText) get none. Sorted by archive and text.
QList<ClipRequest> chooseClips(const DictionaryWords& words, const QStringList& frequent, const QStringList& everyday,
                            ClipSet set);

} // namespace orvo::clips
