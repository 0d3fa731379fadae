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

QString partOfSpeechName(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun:
        return QStringLiteral("noun");
    case PartOfSpeech::Verb:
        return QStringLiteral("verb");
    case PartOfSpeech::Adjective:
        return QStringLiteral("adjective");
    case PartOfSpeech::Adverb:
        return QStringLiteral("adverb");
    }
    return {};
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

void DictionaryPlan::addTamil(const QString& headword, PartOfSpeech pos, const QStringList& unicodeTamil)
{
    const QString key = lookupForm(headword) + u'\t' + QString::number(int(pos));
    auto it = tamil_.find(key);
    if (it == tamil_.end()) {
        it = tamil_.insert(key, {});
        tamilOrder_.append(key);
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

void DictionaryPlan::addRawSubWord(const SubWordRow& row)
{
    rawSubWords_.append(row);
}

Plan DictionaryPlan::build() const
{
    Plan plan;
    PlanSummary& s = plan.summary;
    s.sourceEntries = int(entries_.size());

    struct Row {
        QString base;
        PartOfSpeech pos;
        QList<int> sources; // indexes into entries_
        int number = 0;     // 0: stored bare
        QString word;
    };
    QList<Row> rows;
    QHash<QString, int> rowOf; // base \t pos -> row
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const SourceEntry& e = entries_[i];
        const QString base = lookupForm(e.headword);
        if (base.isEmpty()) {
            ++s.droppedEntries;
            continue;
        }
        const QString key = base + u'\t' + QString::number(int(e.pos));
        const auto it = rowOf.constFind(key);
        if (it == rowOf.constEnd()) {
            rowOf.insert(key, int(rows.size()));
            rows.append({base, e.pos, {int(i)}, 0, {}});
        } else {
            rows[*it].sources.append(int(i));
            ++s.mergedEntries;
        }
    }

    // Homonym numbers: by part of speech within one lookup form (at most four rows).
    QHash<QString, QList<int>> rowsOfBase;
    for (qsizetype i = 0; i < rows.size(); ++i)
        rowsOfBase[rows[i].base].append(int(i));
    for (auto it = rowsOfBase.begin(); it != rowsOfBase.end(); ++it) {
        QList<int>& list = it.value();
        std::sort(list.begin(), list.end(), [&](int a, int b) { return rows[a].pos < rows[b].pos; });
        const bool digit = endsInDigit(it.key());
        const bool numbered = list.size() > 1 || digit;
        for (qsizetype k = 0; k < list.size(); ++k) {
            Row& r = rows[list[k]];
            r.number = numbered ? int(k) + 1 : 0;
            r.word = numbered ? r.base + QString::number(r.number) : r.base;
            if (numbered) {
                ++s.homonymRows;
                if (digit)
                    ++s.digitFormRows;
            }
        }
    }

    QList<int> order(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (rows[a].base != rows[b].base)
            return rows[a].base < rows[b].base;
        return rows[a].number < rows[b].number;
    });

    // Tamil: which glossary pairs found a row.
    QSet<QString> usedTamil;
    plan.words.reserve(rows.size());
    for (int index : order) {
        const Row& r = rows[index];
        QList<int> sources = r.sources;
        std::stable_sort(sources.begin(), sources.end(), [&](int a, int b) {
            if (entries_[a].senses.size() != entries_[b].senses.size())
                return entries_[a].senses.size() > entries_[b].senses.size();
            return entries_[a].headword < entries_[b].headword;
        });
        QString content;
        for (int src : sources) {
            if (!entries_[src].rawContent.isEmpty()) {
                content = entries_[src].rawContent;
                break;
            }
        }
        const QString tamilKey = r.base + u'\t' + QString::number(int(r.pos));
        const QStringList tamilWords = tamil_.value(tamilKey);
        if (tamil_.contains(tamilKey))
            usedTamil.insert(tamilKey);
        if (content.isEmpty()) {
            QStringList headwords;
            QList<Sense> senses;
            QSet<QString> senseIds;
            for (int src : sources) {
                const SourceEntry& e = entries_[src];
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
            // Synonyms: the other words of the sense, without the spellings of this headword.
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
            content = buildContent(headwords, r.pos, senses, tam);
        }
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
        plan.words.append({r.word, content, qint32(plan.words.size() + 1)});
    }
    s.glossaryEntries = int(tamilOrder_.size());
    for (const QString& key : tamilOrder_) {
        if (usedTamil.contains(key))
            continue;
        ++s.glossaryUnmatched;
        if (s.glossaryUnmatchedSample.size() < 20)
            s.glossaryUnmatchedSample.append(key.section(u'\t', 0, 0) + u'/'
                                             + QChar(u"nvar"[key.section(u'\t', 1).toInt()]));
    }

    // Phrases take the forms of their head word: the last word of a noun phrase (ice creams), the first
    // word of a verb phrase (looked up).
    QHash<QString, QList<const InflectedForm*>> formsOfWord;
    for (const InflectedForm& f : forms_)
        if (tokens(f.lemma).size() == 1)
            formsOfWord[f.lemma.toLower()].append(&f);
    QList<InflectedForm> phraseForms;
    for (const Row& r : rows) {
        if (r.pos != PartOfSpeech::Noun && r.pos != PartOfSpeech::Verb)
            continue;
        for (int src : r.sources) {
            const QString& headword = entries_[src].headword;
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
                phraseForms.append({form, headword, {r.pos}});
            }
        }
    }
    s.phraseForms = int(phraseForms.size());

    QList<SubWordRow> subWords;
    QSet<QString> seenRows; // subword \t word
    auto addRow = [&](const SubWordRow& row) {
        const QString key = row.subWord + u'\t' + row.word;
        if (seenRows.contains(key))
            return;
        seenRows.insert(key);
        subWords.append(row);
    };
    auto addForms = [&](const QList<InflectedForm>& forms) {
        for (const InflectedForm& f : forms) {
            const QString base = lookupForm(f.lemma);
            const QString sub = lookupForm(f.form);
            if (sub.isEmpty())
                continue;
            const auto it = rowsOfBase.constFind(base);
            if (it == rowsOfBase.constEnd()) {
                ++s.formsWithoutLemma;
                continue;
            }
            if (sub == base) {
                ++s.formsSameAsHeadword;
                continue;
            }
            bool any = false;
            for (int index : *it) {
                if (!f.pos.contains(rows[index].pos))
                    continue;
                any = true;
                addRow({sub, rows[index].word, base});
            }
            if (!any)
                ++s.formsOtherPos;
        }
    };
    s.formsGiven = int(forms_.size());
    addForms(forms_);
    addForms(phraseForms);
    for (const SubWordRow& row : rawSubWords_)
        addRow(row);

    const QList<SubWordRow> broken = brokenRoads(plan.words, subWords);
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
    plan.subWords = subWords;
    return plan;
}

} // namespace orvo::store::builder
