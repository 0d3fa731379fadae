#include "builder/Morphology.h"

namespace orvo::store::builder {

namespace {

struct Detachment {
    PartOfSpeech pos;
    const char16_t* ending;
    const char16_t* replacement;
};

constexpr Detachment kDetachments[] = {
    {PartOfSpeech::Noun, u"s", u""},      {PartOfSpeech::Noun, u"ses", u"s"},   {PartOfSpeech::Noun, u"xes", u"x"},
    {PartOfSpeech::Noun, u"zes", u"z"},   {PartOfSpeech::Noun, u"ches", u"ch"}, {PartOfSpeech::Noun, u"shes", u"sh"},
    {PartOfSpeech::Noun, u"men", u"man"}, {PartOfSpeech::Noun, u"ies", u"y"},   {PartOfSpeech::Verb, u"s", u""},
    {PartOfSpeech::Verb, u"ies", u"y"},   {PartOfSpeech::Verb, u"es", u"e"},    {PartOfSpeech::Verb, u"es", u""},
    {PartOfSpeech::Verb, u"ed", u"e"},    {PartOfSpeech::Verb, u"ed", u""},     {PartOfSpeech::Verb, u"ing", u"e"},
    {PartOfSpeech::Verb, u"ing", u""},    {PartOfSpeech::Adjective, u"er", u""}, {PartOfSpeech::Adjective, u"est", u""},
    {PartOfSpeech::Adjective, u"er", u"e"}, {PartOfSpeech::Adjective, u"est", u"e"},
    {PartOfSpeech::Adjective, u"ier", u"y"}, {PartOfSpeech::Adjective, u"iest", u"y"},
};

constexpr qsizetype kShortestLemma = 3;

bool isSingleWord(const QString& word)
{
    for (QChar c : word)
        if (c < u'a' || c > u'z')
            return false;
    return !word.isEmpty();
}

} // namespace

LemmaIndex lemmaIndex(const QList<SourceEntry>& entries)
{
    LemmaIndex index;
    for (const SourceEntry& e : entries) {
        const QString word = e.headword.toLower();
        if (isSingleWord(word))
            index[word].insert(e.pos);
    }
    return index;
}

QList<InflectedForm> detachedForms(const QSet<QString>& surfaceWords, const LemmaIndex& lemmas)
{
    QList<InflectedForm> out;
    for (const QString& word : surfaceWords) {
        if (lemmas.contains(word) || !isSingleWord(word))
            continue;
        QHash<QString, QList<PartOfSpeech>> found; // lemma -> parts of speech
        auto consider = [&](const QString& lemma, PartOfSpeech pos) {
            if (lemma.size() < kShortestLemma || !lemmas.value(lemma).contains(pos))
                return;
            QList<PartOfSpeech>& list = found[lemma];
            if (!list.contains(pos))
                list.append(pos);
        };
        for (const Detachment& d : kDetachments) {
            const QString ending = QString::fromUtf16(d.ending);
            if (!word.endsWith(ending) || word.size() <= ending.size())
                continue;
            const QString stem = word.left(word.size() - ending.size());
            consider(stem + QString::fromUtf16(d.replacement), d.pos);
            // stopped -> stop, bigger -> big
            const bool doubling = ending == u"ed" || ending == u"ing" || ending == u"er" || ending == u"est";
            if (doubling && stem.size() > 2 && stem.back() == stem[stem.size() - 2])
                consider(stem.chopped(1), d.pos);
        }
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            out.append({word, it.key(), it.value()});
    }
    return out;
}

void addWordsOf(const QString& text, QSet<QString>& words)
{
    QString current;
    for (QChar c : text) {
        const QChar lower = c.toLower();
        if (lower >= u'a' && lower <= u'z') {
            current.append(lower);
        } else if (!current.isEmpty()) {
            words.insert(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.insert(current);
}

} // namespace orvo::store::builder
