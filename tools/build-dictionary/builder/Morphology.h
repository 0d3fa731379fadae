#pragma once

#include "builder/DictionaryPlan.h"

#include <QHash>
#include <QSet>
#include <QString>

// Regular inflection by rule: the forms that a spelling dictionary lists as words of their own (months,
// records, passes) get no affix flags, so their lemmas are found by detaching endings, as WordNet's own
// morphology does.
namespace orvo::store::builder {

// Single-word headwords (lower case) with their parts of speech.
using LemmaIndex = QHash<QString, QSet<PartOfSpeech>>;

LemmaIndex lemmaIndex(const QList<SourceEntry>& entries);

// For every surface word (lower case) that is not itself a headword: the lemmas reached by the detachment
// rules (noun -s, -ses, -xes, -zes, -ches, -shes, -men, -ies; verb -s, -ies, -es, -ed, -ing, with a doubled
// final consonant undone; adjective -er, -est, with or without a final e, -ier, -iest), kept only where the lemma is a
// headword of that part of speech and at least three letters long (so "has" does not reach "ha").
QList<InflectedForm> detachedForms(const QSet<QString>& surfaceWords, const LemmaIndex& lemmas);

// The words of a text that may be surface forms: runs of ASCII letters, lower-cased.
void addWordsOf(const QString& text, QSet<QString>& words);

} // namespace orvo::store::builder
