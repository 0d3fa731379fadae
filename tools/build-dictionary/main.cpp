// build-dictionary: makes the dictionary file from WordNet, a hunspell dictionary, our everyday entries,
// the Tamil glossary and a word-frequency list, or the test dictionary from a fixture source.
//
//   build-dictionary --out FILE --wordnet DIR --hunspell PREFIX --glossary DIR --everyday DIR --frequency FILE
//   build-dictionary --out FILE --fixture FILE
//
// The file is written beside FILE and renamed over it only when complete. Exit code 0 on success, 1 on
// any failure (unreadable source, a glossary or everyday line with a fault, a row the program could not
// open, a store error), 2 on bad usage.
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"
#include "store/StoreError.h"
#include "builder/AffixRules.h"
#include "builder/DictionaryPlan.h"
#include "builder/Morphology.h"
#include "builder/SourceFiles.h"
#include "builder/WordNetSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <stdexcept>

using namespace orvo::store::builder;

namespace {

void addGlossary(DictionaryPlan& plan, const QList<GlossaryLine>& lines)
{
    for (const GlossaryLine& line : lines)
        plan.addTamil(line.english, line.pos, line.tamil, line.where);
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
        out.append(QDir(folder).filePath(name));
    return out;
}

// The frequency list: `word<TAB>count` a line, most frequent first.
QStringList frequencyWords(const QString& path)
{
    QStringList out;
    for (const QString& line : readText(path).split(u'\n'))
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            out.append(line.section(u'\t', 0, 0).trimmed());
    return out;
}

// Every word a user may meet: the spelling dictionary's words and forms, the frequency list, and the
// words of WordNet's own definitions and examples.
QSet<QString> surfaceWords(const QList<DicEntry>& stems, const QList<InflectedForm>& inflections,
                           const QStringList& frequent, const QList<SourceEntry>& entries)
{
    QSet<QString> words;
    for (const DicEntry& e : stems)
        words.insert(e.stem.toLower());
    for (const InflectedForm& f : inflections)
        words.insert(f.form.toLower());
    for (const QString& w : frequent)
        words.insert(w.toLower());
    for (const SourceEntry& e : entries)
        for (const Sense& sense : e.senses) {
            addWordsOf(sense.definition, words);
            for (const Example& example : sense.examples)
                addWordsOf(example.text, words);
        }
    return words;
}

int usage()
{
    std::fputs("usage: build-dictionary --out FILE --wordnet DIR --hunspell PREFIX --glossary DIR --everyday DIR\n"
               "                        --frequency FILE\n"
               "       build-dictionary --out FILE --fixture FILE\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString out, wordnet, hunspell, glossary, everyday, frequency, fixture;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i + 1 >= args.size())
            return usage();
        const QString value = args[++i];
        if (a == u"--out")
            out = value;
        else if (a == u"--wordnet")
            wordnet = value;
        else if (a == u"--hunspell")
            hunspell = value;
        else if (a == u"--glossary")
            glossary = value;
        else if (a == u"--everyday")
            everyday = value;
        else if (a == u"--frequency")
            frequency = value;
        else if (a == u"--fixture")
            fixture = value;
        else
            return usage();
    }
    const bool full = !wordnet.isEmpty() && !hunspell.isEmpty() && !glossary.isEmpty() && !everyday.isEmpty()
                      && !frequency.isEmpty();
    if (out.isEmpty() || full == !fixture.isEmpty())
        return usage();

    QElapsedTimer timer;
    timer.start();
    try {
        DictionaryPlan plan;
        if (full) {
            const WordNetData data = readWordNet(wordnet);
            for (const SourceEntry& e : data.entries)
                plan.addEntry(e);
            for (const InflectedForm& f : data.exceptions)
                plan.addFormReading(f);
            const AffixRules rules = AffixRules::parse(readText(hunspell + QStringLiteral(".aff")));
            const QList<DicEntry> stems = parseDic(readText(hunspell + QStringLiteral(".dic")));
            const QList<InflectedForm> inflections = hunspellInflections(rules, stems);
            // A possessive is no reading of its own: brother's is listed through brothers.
            for (const InflectedForm& f : inflections) {
                if (f.form.contains(u'\''))
                    plan.addForm(f);
                else
                    plan.addFormReading(f);
            }
            const QStringList frequent = frequencyWords(frequency);
            const QList<InflectedForm> detached =
                detachedForms(surfaceWords(stems, inflections, frequent, data.entries), lemmaIndex(data.entries));
            for (const InflectedForm& f : detached)
                plan.addForm(f);
            print(QStringLiteral("sources: %1 WordNet entries, %2 exception forms, %3 hunspell forms (%4 suffix rules), "
                                 "%5 forms by detached endings")
                      .arg(data.entries.size()).arg(data.exceptions.size()).arg(inflections.size())
                      .arg(rules.ruleCount()).arg(detached.size()));

            int everydayEntries = 0;
            for (const QString& path : filesIn(everyday, QStringLiteral("*.txt"))) {
                for (const SourceEntry& e : parseEveryday(readText(path), QFileInfo(path).fileName())) {
                    plan.addEntry(e);
                    ++everydayEntries;
                }
            }
            print(QStringLiteral("everyday: %1 entries").arg(everydayEntries));

            const QStringList files = filesIn(glossary, QStringLiteral("*.tsv"));
            int lines = 0;
            QStringList problems;
            for (const QString& path : files) {
                const GlossaryFile g = parseGlossary(readText(path), QFileInfo(path).fileName());
                problems += g.problems;
                lines += int(g.lines.size());
                addGlossary(plan, g.lines);
            }
            if (!problems.isEmpty()) {
                for (const QString& problem : problems)
                    print(QStringLiteral("error: glossary ") + problem);
                return 1;
            }
            print(QStringLiteral("glossary: %1 files, %2 lines").arg(files.size()).arg(lines));
        } else {
            const FixtureSource source = parseFixture(readText(fixture));
            for (const SourceEntry& e : source.entries)
                plan.addEntry(e);
            addGlossary(plan, source.tamil);
            for (const InflectedForm& f : source.forms)
                plan.addForm(f);
            for (const SubWordRow& row : source.subWords)
                plan.addRawSubWord(row);
        }

        const Plan result = plan.build();
        const PlanSummary& s = result.summary;
        print(QStringLiteral("Words: %1 rows from %2 entries (%3 merged with a same-form entry, %4 without a "
                             "lookup form dropped); %5 numbered homonym rows, %6 of them for forms ending in a digit; "
                             "longest content %7 characters")
                  .arg(result.words.size()).arg(s.sourceEntries).arg(s.mergedEntries).arg(s.droppedEntries)
                  .arg(s.homonymRows).arg(s.digitFormRows).arg(s.longestContent));
        print(QStringLiteral("Form entries: %1 forms that are also headwords in another sense").arg(s.formEntries));
        print(QStringLiteral("Tamil: %1 rows carry Tamil; glossary pairs %2, without a headword %3")
                  .arg(s.tamilRows).arg(s.glossaryEntries).arg(s.glossaryUnmatched));
        for (const QString& line : s.glossaryUnmatchedLines)
            print(QStringLiteral("  glossary line with no entry: ") + line);
        print(QStringLiteral("SubWords: %1 rows; forms given %2, lemma not a headword %3, other part of speech %4, "
                             "same as headword %5, phrase forms %6; %7 subwords lead to more than one headword")
                  .arg(result.subWords.size()).arg(s.formsGiven).arg(s.formsWithoutLemma).arg(s.formsOtherPos)
                  .arg(s.formsSameAsHeadword).arg(s.phraseForms).arg(s.ambiguousForms));
        if (s.unencodableRows > 0) {
            print(QStringLiteral("error: %1 entries hold characters without a Windows-1252 byte: %2")
                      .arg(s.unencodableRows).arg(s.unencodableSample.join(QStringLiteral(", "))));
            return 1;
        }
        if (s.brokenRows > 0) {
            print(QStringLiteral("error: %1 SubWords rows open no entry: %2")
                      .arg(s.brokenRows).arg(s.brokenSample.join(QStringLiteral(", "))));
            return 1;
        }

        QDir().mkpath(QFileInfo(out).absolutePath());
        orvo::store::DictionaryWriter writer(out, orvo::platform::databasePassword());
        for (const WordRow& row : result.words)
            writer.addWord(row.word, row.content, row.wordId);
        for (const SubWordRow& row : result.subWords)
            writer.addSubWord(row.subWord, row.word, row.hWord);
        writer.setOptions(QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("P"));
        writer.finish();
        print(QStringLiteral("wrote %1 (sound: 0 rows, Options: 1 row) in %2 s")
                  .arg(out).arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    } catch (const orvo::store::StoreError& e) {
        std::fprintf(stderr, "build-dictionary: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "build-dictionary: %s\n", e.what());
        return 1;
    }
    return 0;
}
