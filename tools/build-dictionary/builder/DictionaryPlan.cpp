#include "builder/DictionaryPlan.h"

#include "platform/Ansi.h"
#include "builder/Road.h"
#include "tamil/TamConverter.h"

#include <QMap>
#include <algorithm>

namespace orvo::store::builder {

std::optional<PartOfSpeech> partOfSpeechFromCode(QChar code)
{
    switch (code.unicode()) {
    case u'n':
        return PartOfSpeech::Noun;
    case u'v':
        return PartOfSpeech::Verb;
    case u'a':
    case u's':
        return PartOfSpeech::Adjective;
    case u'r':
        return PartOfSpeech::Adverb;
    default:
        return std::nullopt;
    }
}

namespace {

constexpr const char16_t* kPartOfSpeechNames[] = {
    u"noun",        u"verb",           u"adjective",    u"adverb",     u"article",     u"determiner",
    u"pronoun",     u"preposition",    u"conjunction", u"auxiliary verb", u"interjection", u"contraction",
};

} // namespace

QString partOfSpeechName(PartOfSpeech pos)
{
    return QString::fromUtf16(kPartOfSpeechNames[int(pos)]);
}

std::optional<PartOfSpeech> partOfSpeechFromName(const QString& name)
{
    for (int i = 0; i < int(std::size(kPartOfSpeechNames)); ++i)
        if (name == QString::fromUtf16(kPartOfSpeechNames[i]))
            return PartOfSpeech(i);
    return std::nullopt;
}

HomonymPlace everydayPlace(PartOfSpeech pos)
{
    return pos == PartOfSpeech::Contraction ? HomonymPlace::AfterWordNet : HomonymPlace::BeforeWordNet;
}

namespace {

// Stored punctuation codes that the renderer shows typographically in English text: only the first
// occurrence of each in a segment, so a segment carries at most one quoted example and one dash.
constexpr char16_t kOpenQuote = 0xD2;  // shown as a left double quote
constexpr char16_t kCloseQuote = 0xD3; // shown as a right double quote
constexpr char16_t kDash = 0xD1;       // shown as an em dash

// "<" would open a tag inside a segment; the single guillemet looks alike and has a Windows-1252 byte.
QString segmentText(QString text)
{
    text.replace(u'<', QChar(0x2039));
    return text;
}

// The first pair of straight double quotes becomes the stored typographic pair.
QString typographicQuotes(QString text)
{
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
    if (close > 0) {
        text[open] = QChar(kOpenQuote);
        text[close] = QChar(kCloseQuote);
    }
    return text;
}

// The text with its own trailing ";" or "," replaced by the mark; a full stop is not doubled after an
// existing ".", "?" or "!".
QString terminated(const QString& text, QChar mark)
{
    QString t = text.trimmed();
    while (t.endsWith(u';') || t.endsWith(u','))
        t.chop(1);
    t = t.trimmed();
    if (mark == u'.' && (t.endsWith(u'.') || t.endsWith(u'?') || t.endsWith(u'!')))
        return t;
    return t + mark;
}

struct Piece {
    QString tag;
    QString text;
    bool terminate; // ends with ";" or, the last of its sense, "."
};

QStringList tokens(const QString& headword)
{
    // Words of a phrase, with the separators between them kept in place by the caller.
    QStringList out;
    QString current;
    for (QChar c : headword) {
        if (c == u' ' || c == u'-' || c == u'_') {
            out.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    out.append(current);
    return out;
}

} // namespace

QString buildContent(const QStringList& headwords, PartOfSpeech pos, const QList<Sense>& senses,
                     const QStringList& tamTamil)
{
    // Every line begins right after a tag and segments end in a space, ";", "," or ".", so the words of
    // the text have on both sides one of the characters that whole-word matching asks for (except the
    // first and last word of a quoted example, which touch the quotes).
    // The headword ends with a comma: whole-word matching finds it in its own entry, and the renderer
    // still takes it as the headword (it compares it with the searched word without that comma).
    QString c = QStringLiteral("<HEB>") + segmentText(headwords.join(QStringLiteral(", "))) + QStringLiteral(",<I>(")
                + partOfSpeechName(pos) + u')';
    if (!tamTamil.isEmpty())
        c += QStringLiteral("<T> ") + tamTamil.join(QStringLiteral(", ")) + u' ';
    int number = 0;
    for (const Sense& sense : senses) {
        QList<Piece> pieces;
        const QString definition = sense.definition.trimmed();
        if (!definition.isEmpty()) {
            // Each " -- " gets a segment of its own, so every dash is shown as one.
            const QStringList parts = definition.split(QStringLiteral(" -- "));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const QString lead = i == 0 ? QString() : QStringLiteral(" ");
                if (i + 1 < parts.size())
                    pieces.append({QStringLiteral("E"), lead + typographicQuotes(parts[i].trimmed()) + u' ' + QChar(kDash), false});
                else
                    pieces.append({QStringLiteral("E"), lead + typographicQuotes(parts[i].trimmed()), true});
            }
        }
        for (const Example& example : sense.examples) {
            QString text = QChar(kOpenQuote) + example.text.trimmed() + QChar(kCloseQuote);
            if (!example.attribution.trimmed().isEmpty())
                text += u' ' + example.attribution.trimmed();
            pieces.append({QStringLiteral("IE"), text, true});
        }
        if (!sense.synonyms.isEmpty()) {
            pieces.append({QStringLiteral("EB"), QStringLiteral("Synonyms:"), false});
            pieces.append({QStringLiteral("E"), u' ' + sense.synonyms.join(QStringLiteral(", ")), true});
        }
        if (pieces.isEmpty())
            continue;
        c += QStringLiteral("<EB>\n") + QString::number(++number) + u'.';
        qsizetype last = -1;
        for (qsizetype i = 0; i < pieces.size(); ++i)
            if (pieces[i].terminate)
                last = i;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            QString text = pieces[i].text;
            if (pieces[i].terminate)
                text = (text.startsWith(u' ') ? QStringLiteral(" ") : QString())
                       + terminated(text, i == last ? u'.' : u';');
            c += u'<' + pieces[i].tag + u'>' + segmentText(text);
        }
    }
    return c;
}

QList<SubWordRow> brokenRoads(const QList<WordRow>& words, const QList<SubWordRow>& subWords)
{
    QSet<QString> stored;
    stored.reserve(words.size());
    for (const WordRow& row : words)
        stored.insert(row.word);
    QList<SubWordRow> broken;
    for (const SubWordRow& row : subWords)
        if (!stored.contains(openKey(listText(row.word))))
            broken.append(row);
    return broken;
}

void DictionaryPlan::addEntry(const SourceEntry& entry)
{
    entries_.append(entry);
}

void DictionaryPlan::addTamil(const QString& headword, PartOfSpeech pos, const QStringList& unicodeTamil,
                              const QString& where)
{
    const QString key = lookupForm(headword) + u'\t' + QString::number(int(pos));
    auto it = tamil_.find(key);
    if (it == tamil_.end()) {
        it = tamil_.insert(key, {});
        tamilOrder_.append(key);
        tamilWhere_.insert(key, where);
    }
    for (const QString& t : unicodeTamil) {
        const QString word = t.trimmed();
        if (!word.isEmpty() && !it->contains(word))
            it->append(word);
    }
}

void DictionaryPlan::addForm(const InflectedForm& form)
{
    forms_.append(form);
}

void DictionaryPlan::addFormReading(const InflectedForm& form)
{
    forms_.append(form);
    readingForms_.append(form);
}

void DictionaryPlan::addRawSubWord(const SubWordRow& row)
{
    rawSubWords_.append(row);
}

namespace {

struct Row {
    QString base;
    PartOfSpeech pos;
    HomonymPlace place;
    QList<int> sources; // indexes into the entries
    int number = 0;     // 0: stored bare
    QString word;
};

struct Rows {
    QList<Row> list;
    QHash<QString, QList<int>> ofBase; // lookup form -> rows, in homonym order
};

QString tamilKey(const QString& base, PartOfSpeech pos)
{
    return base + u'\t' + QString::number(int(pos));
}

// One row per lookup form, part of speech and place: entries that share all three are merged.
Rows collectRows(const QList<SourceEntry>& entries, PlanSummary& s)
{
    Rows rows;
    QHash<QString, int> rowOf;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const SourceEntry& e = entries[i];
        const QString base = lookupForm(e.headword);
        if (base.isEmpty()) {
            ++s.droppedEntries;
            continue;
        }
        const QString key = tamilKey(base, e.pos) + u'\t' + QString::number(int(e.place));
        const auto it = rowOf.constFind(key);
        if (it == rowOf.constEnd()) {
            rowOf.insert(key, int(rows.list.size()));
            rows.list.append({base, e.pos, e.place, {int(i)}, 0, {}});
        } else {
            rows.list[*it].sources.append(int(i));
            ++s.mergedEntries;
        }
    }
    for (qsizetype i = 0; i < rows.list.size(); ++i)
        rows.ofBase[rows.list[i].base].append(int(i));
    return rows;
}

// Homonym numbers within one lookup form: by place; our own entries in the order written, WordNet's by
// part of speech.
void numberHomonyms(Rows& rows, PlanSummary& s)
{
    for (auto it = rows.ofBase.begin(); it != rows.ofBase.end(); ++it) {
        QList<int>& list = it.value();
        std::sort(list.begin(), list.end(), [&](int a, int b) {
            const Row& x = rows.list[a];
            const Row& y = rows.list[b];
            if (x.place != y.place)
                return x.place < y.place;
            if (x.place == HomonymPlace::WordNet)
                return x.pos < y.pos;
            return x.sources.first() < y.sources.first();
        });
        const bool digit = endsInDigit(it.key());
        const bool numbered = list.size() > 1 || digit;
        for (qsizetype k = 0; k < list.size(); ++k) {
            Row& r = rows.list[list[k]];
            r.number = numbered ? int(k) + 1 : 0;
            r.word = numbered ? r.base + QString::number(r.number) : r.base;
            if (numbered) {
                ++s.homonymRows;
                if (digit)
                    ++s.digitFormRows;
            }
        }
    }
}

// The merged senses of a row's entries, with synonyms that are not spellings of the headword itself.
QString builtContent(const Row& r, const QList<SourceEntry>& entries, const QList<int>& sources,
                     const QStringList& tamilWords)
{
    QStringList headwords;
    QList<Sense> senses;
    QSet<QString> senseIds;
    for (int src : sources) {
        const SourceEntry& e = entries[src];
        if (!headwords.contains(e.headword))
            headwords.append(e.headword);
        for (const Sense& sense : e.senses) {
            if (!sense.id.isEmpty()) {
                if (senseIds.contains(sense.id))
                    continue;
                senseIds.insert(sense.id);
            }
            senses.append(sense);
        }
    }
    for (Sense& sense : senses) {
        QStringList kept;
        QSet<QString> seen;
        for (const QString& synonym : sense.synonyms) {
            const QString form = lookupForm(synonym);
            if (form == r.base || seen.contains(synonym.toLower()))
                continue;
            seen.insert(synonym.toLower());
            kept.append(synonym);
        }
        sense.synonyms = kept;
    }
    QStringList tam;
    for (const QString& t : tamilWords)
        tam.append(tamil::unicodeToTam(t));
    return buildContent(headwords, r.pos, senses, tam);
}

// Phrases take the forms of their head word: the last word of a noun phrase (ice creams), the first
// word of a verb phrase (looked up).
QList<InflectedForm> phraseForms(const Rows& rows, const QList<SourceEntry>& entries,
                                 const QList<InflectedForm>& forms)
{
    QHash<QString, QList<const InflectedForm*>> formsOfWord;
    for (const InflectedForm& f : forms)
        if (tokens(f.lemma).size() == 1)
            formsOfWord[f.lemma.toLower()].append(&f);
    QList<InflectedForm> out;
    for (const Row& r : rows.list) {
        if (r.pos != PartOfSpeech::Noun && r.pos != PartOfSpeech::Verb)
            continue;
        for (int src : r.sources) {
            const QString& headword = entries[src].headword;
            const QStringList words = tokens(headword);
            if (words.size() < 2)
                continue;
            const bool noun = r.pos == PartOfSpeech::Noun;
            const QString head = noun ? words.last() : words.first();
            for (const InflectedForm* f : formsOfWord.value(head.toLower())) {
                if (!f->pos.contains(r.pos))
                    continue;
                const QString form = noun ? headword.left(headword.size() - head.size()) + f->form
                                          : f->form + headword.mid(head.size());
                out.append({form, headword, {r.pos}});
            }
        }
    }
    return out;
}

// What a form is, told from its spelling where that is certain and said generally where it is not
// (found may be a past tense or a past participle).
QString formDefinition(const QString& form, PartOfSpeech pos, const QString& lemma)
{
    const QString f = form.toLower();
    const QString l = lemma.toLower();
    const QString stem = l.endsWith(u'y') ? l.chopped(1) + u'i' : l;
    const auto regular = [&](const QStringList& endings) {
        for (const QString& ending : endings)
            if (f == l + ending || f == stem + ending || (f.size() == l.size() + ending.size() + 1 && f.startsWith(l)
                                                          && f[l.size()] == l.back() && f.endsWith(ending)))
                return true;
        return false;
    };
    switch (pos) {
    case PartOfSpeech::Noun:
        return QStringLiteral("plural of ") + lemma;
    case PartOfSpeech::Verb:
        if (f.endsWith(QStringLiteral("ing")))
            return QStringLiteral("the -ing form of the verb ") + lemma;
        if (regular({QStringLiteral("ed"), QStringLiteral("d")}))
            return QStringLiteral("the past tense and past participle of ") + lemma;
        if (regular({QStringLiteral("s"), QStringLiteral("es")}))
            return QStringLiteral("the form of ") + lemma + QStringLiteral(" used with he, she and it");
        return QStringLiteral("a form of the verb ") + lemma;
    default:
        if (f.endsWith(QStringLiteral("er")))
            return QStringLiteral("comparative of ") + lemma;
        if (f.endsWith(QStringLiteral("st")))
            return QStringLiteral("superlative of ") + lemma;
        return QStringLiteral("comparative or superlative of ") + lemma;
    }
}

} // namespace

QList<SourceEntry> DictionaryPlan::formEntries() const
{
    QHash<QString, QSet<PartOfSpeech>> wordNetPos;
    QSet<QString> everydayForms;
    for (const SourceEntry& e : entries_) {
        if (e.place == HomonymPlace::WordNet)
            wordNetPos[lookupForm(e.headword)].insert(e.pos);
        else
            everydayForms.insert(lookupForm(e.headword));
    }
    QList<SourceEntry> out;
    QSet<QString> made;
    for (const InflectedForm& f : readingForms_) {
        const QString form = lookupForm(f.form);
        const QString lemma = lookupForm(f.lemma);
        if (!wordNetPos.contains(form) || everydayForms.contains(form) || form == lemma)
            continue;
        for (PartOfSpeech pos : f.pos) {
            if (!wordNetPos.value(lemma).contains(pos) || made.contains(form + u'\t' + QString::number(int(pos))))
                continue;
            made.insert(form + u'\t' + QString::number(int(pos)));
            SourceEntry e{f.form, pos, {{{}, formDefinition(f.form, pos, f.lemma), {}, {}}}, {}, HomonymPlace::AfterWordNet,
                          tamil_.value(tamilKey(lemma, pos))};
            out.append(e);
        }
    }
    return out;
}

namespace {

// Words rows, in lookup-form and homonym order. The glossary speaks of WordNet's entries; our own
// entries carry their Tamil with them. `usedTamil` collects the glossary keys that found a row.
QList<WordRow> wordRows(const Rows& rows, const QList<SourceEntry>& entries, const QHash<QString, QStringList>& glossary,
                        QSet<QString>& usedTamil, PlanSummary& s)
{
    QList<int> order(rows.list.size());
    for (qsizetype i = 0; i < rows.list.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (rows.list[a].base != rows.list[b].base)
            return rows.list[a].base < rows.list[b].base;
        return rows.list[a].number < rows.list[b].number;
    });

    QList<WordRow> words;
    words.reserve(rows.list.size());
    for (int index : order) {
        const Row& r = rows.list[index];
        QList<int> sources = r.sources;
        std::stable_sort(sources.begin(), sources.end(), [&](int a, int b) {
            if (entries[a].senses.size() != entries[b].senses.size())
                return entries[a].senses.size() > entries[b].senses.size();
            return entries[a].headword < entries[b].headword;
        });
        QString content;
        for (int src : sources) {
            if (!entries[src].rawContent.isEmpty()) {
                content = entries[src].rawContent;
                break;
            }
        }
        QStringList tamilWords;
        if (r.place == HomonymPlace::WordNet) {
            const QString key = tamilKey(r.base, r.pos);
            tamilWords = glossary.value(key);
            if (glossary.contains(key))
                usedTamil.insert(key);
        } else {
            for (int src : sources)
                for (const QString& t : entries[src].tamil)
                    if (!tamilWords.contains(t))
                        tamilWords.append(t);
        }
        if (content.isEmpty())
            content = builtContent(r, entries, sources, tamilWords);
        // The store keeps one Windows-1252 byte per character: a character without one would be lost.
        const auto unencodable = std::find_if(content.cbegin(), content.cend(),
                                              [](QChar c) { return platform::ansiByte(c) < 0; });
        if (unencodable != content.cend()) {
            ++s.unencodableRows;
            if (s.unencodableSample.size() < 20)
                s.unencodableSample.append(QStringLiteral("%1 (U+%2)").arg(r.word).arg(unencodable->unicode(), 4, 16, QChar(u'0')));
            continue;
        }
        if (!tamilWords.isEmpty())
            ++s.tamilRows;
        s.longestContent = std::max(s.longestContent, int(content.size()));
        words.append({r.word, content, qint32(words.size() + 1)});
    }
    return words;
}

// SubWords rows: each form to the rows of its lemma in the form's parts of speech. A form of a form
// (women's of women) leads to the lemma of the inner form, in the parts of speech both share.
QList<SubWordRow> formRows(const Rows& rows, const QList<InflectedForm>& forms, const QList<InflectedForm>& phrases,
                           const QList<SubWordRow>& raw, PlanSummary& s)
{
    QList<SubWordRow> subWords;
    QSet<QString> seenRows; // subword \t word
    auto addRow = [&](const SubWordRow& row) {
        const QString key = row.subWord + u'\t' + row.word;
        if (seenRows.contains(key))
            return;
        seenRows.insert(key);
        subWords.append(row);
    };
    QHash<QString, QList<const InflectedForm*>> formsByKey;
    for (const InflectedForm& f : forms)
        formsByKey[lookupForm(f.form)].append(&f);
    auto addForms = [&](const QList<InflectedForm>& list) {
        for (const InflectedForm& f : list) {
            const QString sub = lookupForm(f.form);
            if (sub.isEmpty())
                continue;
            QList<InflectedForm> targets{f};
            if (!rows.ofBase.contains(lookupForm(f.lemma))) {
                targets.clear();
                for (const InflectedForm* inner : formsByKey.value(lookupForm(f.lemma))) {
                    QList<PartOfSpeech> shared;
                    for (PartOfSpeech pos : f.pos)
                        if (inner->pos.contains(pos))
                            shared.append(pos);
                    if (!shared.isEmpty() && rows.ofBase.contains(lookupForm(inner->lemma)))
                        targets.append({f.form, inner->lemma, shared});
                }
                if (targets.isEmpty()) {
                    ++s.formsWithoutLemma;
                    continue;
                }
            }
            for (const InflectedForm& target : targets) {
                const QString base = lookupForm(target.lemma);
                if (sub == base) {
                    ++s.formsSameAsHeadword;
                    continue;
                }
                bool any = false;
                for (int index : rows.ofBase.value(base)) {
                    if (!target.pos.contains(rows.list[index].pos))
                        continue;
                    any = true;
                    addRow({sub, rows.list[index].word, base});
                }
                if (!any)
                    ++s.formsOtherPos;
            }
        }
    };
    s.formsGiven = int(forms.size());
    addForms(forms);
    addForms(phrases);
    for (const SubWordRow& row : raw)
        addRow(row);
    return subWords;
}

// Every row must be reachable the way the program lists and opens it: broken rows are counted and kept
// out; the rest are sorted by SubWord, then Word.
void keepReachable(const QList<WordRow>& words, QList<SubWordRow>& subWords, PlanSummary& s)
{
    const QList<SubWordRow> broken = brokenRoads(words, subWords);
    s.brokenRows = int(broken.size());
    for (const SubWordRow& row : broken) {
        if (s.brokenSample.size() < 20)
            s.brokenSample.append(row.subWord + QStringLiteral(" -> ") + row.word);
        subWords.removeOne(row);
    }

    QHash<QString, QSet<QString>> headsOfSub;
    for (const SubWordRow& row : subWords)
        headsOfSub[row.subWord].insert(row.hWord);
    for (const auto& heads : headsOfSub)
        if (heads.size() > 1)
            ++s.ambiguousForms;

    std::sort(subWords.begin(), subWords.end(), [](const SubWordRow& a, const SubWordRow& b) {
        if (a.subWord != b.subWord)
            return a.subWord < b.subWord;
        return a.word < b.word;
    });
}

} // namespace

Plan DictionaryPlan::build() const
{
    Plan plan;
    PlanSummary& s = plan.summary;
    const QList<SourceEntry> formEntries = this->formEntries();
    s.formEntries = int(formEntries.size());
    const QList<SourceEntry> entries = entries_ + formEntries;
    s.sourceEntries = int(entries.size());

    Rows rows = collectRows(entries, s);
    numberHomonyms(rows, s);

    QSet<QString> usedTamil;
    plan.words = wordRows(rows, entries, tamil_, usedTamil, s);

    // Glossary lines that found no row.
    s.glossaryEntries = int(tamilOrder_.size());
    for (const QString& key : tamilOrder_) {
        if (usedTamil.contains(key))
            continue;
        ++s.glossaryUnmatched;
        const QString where = tamilWhere_.value(key);
        s.glossaryUnmatchedLines.append((where.isEmpty() ? QString() : where + QStringLiteral(": "))
                                        + key.section(u'\t', 0, 0) + u'/'
                                        + partOfSpeechName(PartOfSpeech(key.section(u'\t', 1).toInt())));
    }

    const QList<InflectedForm> phrases = phraseForms(rows, entries, forms_);
    s.phraseForms = int(phrases.size());
    plan.subWords = formRows(rows, forms_, phrases, rawSubWords_, s);
    keepReachable(plan.words, plan.subWords, s);
    return plan;
}

} // namespace orvo::store::builder
