#pragma once

#include "builder/DictionaryPlan.h"

#include <QString>

// Reads a WordNet 3.0 database folder (index.*, data.*, *.exc) into the builder's source entries: one
// entry per lemma and part of speech, its senses in WordNet's order, and the irregular forms of the
// exception lists.
namespace orvo::store::builder {

struct WordNetData {
    QList<SourceEntry> entries;
    QList<InflectedForm> exceptions;
};

// Throws std::runtime_error naming the file when one cannot be read.
WordNetData readWordNet(const QString& folder);

// A WordNet gloss split into its definition and its quoted examples:
// `a bank; "he sat on the bank"; "seven kine"- Bible` -> "a bank", examples with attributions.
struct Gloss {
    QString definition;
    QList<Example> examples;
};
Gloss parseGloss(const QString& gloss);

} // namespace orvo::store::builder
