#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The dictionary builder's model: source entries (headword, part of speech, senses) and inflected forms
// go in; the rows of Words and SubWords come out, numbered, marked up and checked against the way the
// program lists and opens them.
//
// Rules (see also Road.h):
// - One Words row per lookup form and part of speech. Source entries whose headwords reduce to the same
//   lookup form with the same part of speech (ice cream / ice-cream, e-mail / email, 3-D / 3D) are merged
//   into one entry that names every spelling; with different parts of speech they are homonyms.
// - A lookup form with one row is stored bare (bank); with several rows each gets its number 1-9: first
//   our own everyday entries in the order they are written (he1 the pronoun), then the WordNet rows in
//   the order noun, verb, adjective, adverb (he2 helium), then contractions (ill1-ill3, then I'll).
// - A lookup form that itself ends in a digit (co2, vitaminb12, catch22) is always numbered, even with
//   one row (co21, listed co2(1)): bare, it would be found by the search for co and listed as co's
//   homonym co(2), and it could collide with that homonym. Numbered, it cannot collide with anything:
//   the rows of a form x are x1-x9, and a row of a digit form y is longer than y.
// - WordID follows the lookup form, then the homonym number, from 1 without gaps.
// - A SubWords row maps an inflected form (in lookup form) to the row that explains it, chosen by part
//   of speech (ran -> run2 when run2 is the verb); HWord is the headword's lookup form. Forms equal to
//   their headword's lookup form are already found by the headword search and get no row.
namespace orvo::store::builder {

// The first four are WordNet's; the others label our everyday entries.
enum class PartOfSpeech : int {
    Noun = 0,
    Verb,
    Adjective,
    Adverb,
    Article,
    Determiner,
    Pronoun,
    Preposition,
    Conjunction,
    AuxiliaryVerb,
    Interjection,
    Contraction,
};

// 'n', 'v', 'a' or 's' (satellite adjective), 'r'.
std::optional<PartOfSpeech> partOfSpeechFromCode(QChar code);
// The name shown in an entry: "noun", "auxiliary verb", ...
QString partOfSpeechName(PartOfSpeech pos);
// The reverse of partOfSpeechName.
std::optional<PartOfSpeech> partOfSpeechFromName(const QString& name);

// Where an entry stands among the homonyms of its lookup form.
enum class HomonymPlace : int { BeforeWordNet = 0, WordNet = 1, AfterWordNet = 2 };

struct Example {
    QString text;        // without quotes
    QString attribution; // text after the closing quote ("- Bible"), may be empty
};

struct Sense {
    QString id; // senses with the same non-empty id are one sense when entries merge
    QString definition;
    QList<Example> examples;
    QStringList synonyms; // display forms
};

struct SourceEntry {
    QString headword; // as displayed: spaces, hyphens, capitals
    PartOfSpeech pos = PartOfSpeech::Noun;
    QList<Sense> senses;
    QString rawContent; // when not empty, stored as it stands instead of the built markup
    HomonymPlace place = HomonymPlace::WordNet;
    // Unicode Tamil of this entry alone (everyday entries); WordNet entries take theirs from the glossary.
    QStringList tamil;
};

// Our everyday entries stand before WordNet's homonyms of the same form; contractions after them.
HomonymPlace everydayPlace(PartOfSpeech pos);

// An inflected or derived form of a lemma (both as written, separators allowed), for the lemma's rows
// of the given parts of speech.
struct InflectedForm {
    QString form;
    QString lemma;
    QList<PartOfSpeech> pos;
};

struct WordRow {
    QString word;
    QString content;
    qint32 wordId = 0;
};

struct SubWordRow {
    QString subWord;
    QString word;
    QString hWord;
    friend bool operator==(const SubWordRow&, const SubWordRow&) = default;
};

struct PlanSummary {
    int sourceEntries = 0;
    int mergedEntries = 0;     // source entries folded into another of the same form and part of speech
    int droppedEntries = 0;    // headwords without a lookup form
    int homonymRows = 0;       // rows stored with a number
    int digitFormRows = 0;     // of those, numbered because the form ends in a digit
    int tamilRows = 0;         // rows that carry Tamil equivalents
    int glossaryEntries = 0;   // (headword, part of speech) pairs given Tamil
    int glossaryUnmatched = 0; // of those, pairs with no row
    QStringList glossaryUnmatchedLines; // "file:line: english/pos" of each
    int formsGiven = 0;
    int formsWithoutLemma = 0;  // lemma is no headword
    int formsOtherPos = 0;      // lemma is a headword, but not in the form's parts of speech
    int formsSameAsHeadword = 0;
    int phraseForms = 0;        // forms made for phrases from the forms of their last (nouns) or first (verbs) word
    int ambiguousForms = 0;     // subwords that lead to more than one headword
    int brokenRows = 0;         // SubWords rows whose listed text opens no entry
    QStringList brokenSample;
    int formEntries = 0;        // entries made for forms that are headwords in another sense
    int longestContent = 0;
    int unencodableRows = 0; // rows with a character that has no Windows-1252 byte (left out)
    QStringList unencodableSample;
};

struct Plan {
    QList<WordRow> words;        // in WordID order
    QList<SubWordRow> subWords;  // sorted by SubWord, then Word
    PlanSummary summary;
};

class DictionaryPlan {
public:
    void addEntry(const SourceEntry& entry);
    // Tamil equivalents (Unicode) of a WordNet headword in one part of speech; converted to TAM in the
    // content. `where` ("file:line") names the source line in the report of pairs that find no row.
    void addTamil(const QString& headword, PartOfSpeech pos, const QStringList& unicodeTamil,
                  const QString& where = {});
    void addForm(const InflectedForm& form);
    // A form from the exception lists or the spelling dictionary (said, men, years). Besides its SubWords
    // row, a form that is itself a WordNet headword in another sense (said: "aforementioned", years: "old
    // age") gets a short entry of its own after that headword's rows, so the list always offers the
    // form's reading, with the lemma's Tamil.
    void addFormReading(const InflectedForm& form);
    // A SubWords row stored as given (still checked like every other row).
    void addRawSubWord(const SubWordRow& row);

    Plan build() const;

private:
    QList<SourceEntry> formEntries() const;

    QList<SourceEntry> entries_;
    QList<InflectedForm> forms_;
    QList<InflectedForm> readingForms_;
    QList<SubWordRow> rawSubWords_;
    QHash<QString, QStringList> tamil_; // key: lookup form + '\t' + pos number
    QList<QString> tamilOrder_;
    QHash<QString, QString> tamilWhere_; // key as above -> first source line
};

// The markup of one entry: the headword line (headword, part of speech, Tamil) and one line per sense
// (number, definition, examples, synonyms). Tamil is given already TAM-encoded.
QString buildContent(const QStringList& headwords, PartOfSpeech pos, const QList<Sense>& senses,
                     const QStringList& tamTamil);

// Checks the rows the way the program uses them: every SubWords row, listed and opened, must reach a
// Words row. Returns the broken rows.
QList<SubWordRow> brokenRoads(const QList<WordRow>& words, const QList<SubWordRow>& subWords);

} // namespace orvo::store::builder
