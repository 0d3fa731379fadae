#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvo::display {

// An entry's content as data for other programs: what the renderer shows, without the styles.
struct SenseFields {
    QString definition;   // the sense's English text, without its closing ";" or "."
    QStringList examples; // without their quotation marks
    QStringList synonyms;
};

struct EntryFields {
    QString headword;        // as shown, variants joined by ", "
    int homonym = 0;         // the homonym number of the entry's key (bank2 is 2); 0 when it has none
    QString partOfSpeech;    // the entry's own name for it: "noun", "verb", "contraction"...
    QStringList tamil;       // the Tamil equivalents in Unicode, commonest first
    QList<SenseFields> senses;
};

// Reads a stored content: the headword segment, the bracketed part of speech in the italic segment after
// it, the Tamil segments, then one sense for each numbered heading ("1.") with its English text, its
// quoted examples and the words after "Synonyms:". English text before the first heading is a sense of
// its own. The stored typographic codes become the characters they show as. key is the entry's key in
// the dictionary (its homonym digit, if any, is its last character). Any content gives some fields,
// never an error.
EntryFields readEntryFields(const QString& key, const QString& content);

} // namespace orvo::display
