#pragma once

#include "builder/AffixRules.h"
#include "builder/DictionaryPlan.h"

#include <QString>
#include <QStringList>

// The builder's other text sources: the Tamil glossary, the inflections of a hunspell dictionary, and the
// fixture format used for the test dictionary.
namespace orvo::store::builder {

// A source file's text, read as UTF-8. Throws std::runtime_error naming the file when it cannot be read.
QString readText(const QString& path);

// One line on standard output, in UTF-8.
void print(const QString& text);

// Glossary (UTF-8 TSV): `english<TAB>pos<TAB>tamil1, tamil2` with pos n/v/a/r; "#" starts a comment line.
struct GlossaryLine {
    QString english;
    PartOfSpeech pos = PartOfSpeech::Noun;
    QStringList tamil; // Unicode
    QString where;     // "name:line"
};
struct GlossaryFile {
    QList<GlossaryLine> lines;
    QStringList problems; // "name:line: reason" for lines that were left out: the build must fail
};
// Every Tamil equivalent is checked with tamilSpellingProblem.
GlossaryFile parseGlossary(const QString& text, const QString& name);

// Why a Unicode Tamil word cannot go into the dictionary, or an empty string: a character that is not a
// Tamil letter, a vowel sign or pulli that follows no consonant, a compound verb written joined
// (சரிசெய் for சரி செய்), or a word the TAM encoding cannot hold.
QString tamilSpellingProblem(const QString& word);

// Our everyday entries (closed-class words, interjections, contractions) in the fixture's entry format:
// entry, pos (a name: "pronoun", "auxiliary verb", ... or n/v/a/r), tamil, sense, example, synonyms.
// Tamil stays with its entry. Throws std::runtime_error "name:line: reason" on a line it cannot read or
// on Tamil that tamilSpellingProblem rejects.
QList<SourceEntry> parseEveryday(const QString& text, const QString& name);

// The inflections the suffix flags of a hunspell dictionary give, with the parts of speech they belong
// to: S plural or third person (noun, verb), D past (verb), G present participle (verb), R and T
// comparative and superlative (adjective, adverb), M possessive (noun: brother's, women's). Other flags
// make new words, not forms.
QList<InflectedForm> hunspellInflections(const AffixRules& rules, const QList<DicEntry>& stems);

// The fixture source: a small dictionary written by hand, line by line ("#" starts a comment):
//   entry <headword>                 a new entry, headword as shown
//   pos <n|v|a|r|name>               its part of speech (noun when absent)
//   sense <definition>               a new sense
//   example <text>                   an example of the last sense
//   synonyms <word>, <word>          synonyms of the last sense
//   tamil <word>, <word>             Unicode Tamil equivalents of the entry (go through the glossary path)
//   raw <headword> | <pos>           an entry whose content is given as it is stored
//   content <text>                   one line of the raw content (lines are joined with a line break;
//                                    Unicode Tamil is stored TAM-encoded, every other character must
//                                    exist in Windows-1252, e.g. Ò Ó for the stored quote codes)
//   form <form> | <lemma> | <pos...> an inflected form of the lemma's rows of those parts of speech
//   subword <SubWord> | <Word> | <HWord>   a SubWords row stored as written
struct FixtureSource {
    QList<SourceEntry> entries;
    QList<GlossaryLine> tamil;
    QList<InflectedForm> forms;
    QList<SubWordRow> subWords;
};
// Throws std::runtime_error with the line number on a line it cannot read.
FixtureSource parseFixture(const QString& text);

} // namespace orvo::store::builder
