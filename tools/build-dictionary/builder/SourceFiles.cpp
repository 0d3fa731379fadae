#include "builder/SourceFiles.h"

#include "platform/Ansi.h"
#include "tamil/TamConverter.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace orvo::store::builder {

namespace {

QStringList commaList(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(u','))
        if (!part.trimmed().isEmpty())
            out.append(part.trimmed());
    return out;
}

QStringList barFields(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(u'|'))
        out.append(part.trimmed());
    return out;
}

[[noreturn]] void fail(int line, const QString& why)
{
    throw std::runtime_error(QStringLiteral("fixture line %1: %2").arg(line).arg(why).toStdString());
}

bool isConsonant(char16_t c)
{
    return c >= 0x0B95 && c <= 0x0BB9;
}

bool isDependentSign(char16_t c)
{
    return (c >= 0x0BBE && c <= 0x0BCD) || c == 0x0BD7;
}

std::optional<PartOfSpeech> partOfSpeechOf(const QString& text)
{
    if (text.size() == 1)
        return partOfSpeechFromCode(text[0]);
    return partOfSpeechFromName(text);
}

} // namespace

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

void print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

QString tamilSpellingProblem(const QString& word)
{
    const QString text = word.normalized(QString::NormalizationForm_C);
    if (text.trimmed().isEmpty())
        return QStringLiteral("empty equivalent");
    char16_t previous = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool tamil = c >= 0x0B80 && c <= 0x0BFF;
        if (!tamil && c != u' ' && c != u'-')
            return QStringLiteral("'%1' (U+%2) is not a Tamil letter").arg(ch).arg(int(c), 4, 16, QChar(u'0'));
        if (isDependentSign(c) && !isConsonant(previous))
            return QStringLiteral("'%1': a vowel sign or pulli without a consonant before it").arg(text);
        previous = c;
    }
    // One spelling for compound verbs: ஆய்வு செய், வெடிக்கச் செய்.
    static const QString kDo = QStringLiteral("செய்");
    if (text.endsWith(kDo) && text.size() > kDo.size() && text[text.size() - kDo.size() - 1] != u' ')
        return QStringLiteral("'%1': write a compound verb with a space before செய்").arg(text);
    // TAM glyphs read back to the same glyphs: the encoding holds every letter of the word.
    const QString tam = tamil::unicodeToTam(text);
    for (QChar c : tam)
        if (c.unicode() >= 0x0B80 && c.unicode() <= 0x0BFF)
            return QStringLiteral("'%1' has a letter the TAM encoding cannot hold").arg(text);
    if (tamil::unicodeToTam(tamil::tamToUnicode(tam)) != tam)
        return QStringLiteral("'%1' does not survive the TAM encoding").arg(text);
    return {};
}

GlossaryFile parseGlossary(const QString& text, const QString& name)
{
    GlossaryFile out;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        const auto pos = f.size() == 3 && f[1].trimmed().size() == 1 ? partOfSpeechFromCode(f[1].trimmed()[0])
                                                                      : std::nullopt;
        const QStringList tamil = f.size() == 3 ? commaList(f[2]) : QStringList();
        const QString where = QStringLiteral("%1:%2").arg(name).arg(i + 1);
        if (f.size() != 3 || !pos || f[0].trimmed().isEmpty() || tamil.isEmpty() || f[1].trimmed() == u"s") {
            out.problems.append(where + QStringLiteral(": not english<TAB>n|v|a|r<TAB>tamil"));
            continue;
        }
        QString problem;
        for (const QString& word : tamil)
            if (problem.isEmpty())
                problem = tamilSpellingProblem(word);
        if (!problem.isEmpty()) {
            out.problems.append(where + QStringLiteral(": ") + problem);
            continue;
        }
        out.lines.append({f[0].trimmed(), *pos, tamil, where});
    }
    return out;
}

QList<InflectedForm> hunspellInflections(const AffixRules& rules, const QList<DicEntry>& stems)
{
    using P = PartOfSpeech;
    const struct {
        QChar flag;
        QList<PartOfSpeech> pos;
    } kinds[] = {{u'S', {P::Noun, P::Verb}},
                 {u'D', {P::Verb}},
                 {u'G', {P::Verb}},
                 {u'R', {P::Adjective, P::Adverb}},
                 {u'T', {P::Adjective, P::Adverb}},
                 {u'M', {P::Noun}}};
    QList<InflectedForm> out;
    for (const DicEntry& entry : stems) {
        for (const auto& kind : kinds) {
            if (!entry.flags.contains(kind.flag))
                continue;
            for (const QString& form : rules.expand(entry.stem, entry.flags, QString(kind.flag)))
                out.append({form, entry.stem, kind.pos});
        }
    }
    return out;
}

namespace {

// The entry statements shared by the fixture and the everyday files. In an everyday file Tamil stays
// with its entry and only entry statements are allowed.
class EntryReader {
public:
    EntryReader(FixtureSource& out, bool everyday, QString name)
        : out_(out), everyday_(everyday), name_(std::move(name))
    {
    }

    void read(const QString& text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            line_ = int(i) + 1;
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
                continue;
            const qsizetype space = line.indexOf(u' ');
            statement(space < 0 ? line : line.left(space), space < 0 ? QString() : line.mid(space + 1).trimmed());
        }
        // A tamil line may come before the entry's pos line: take the final part of speech.
        for (qsizetype k = 0; k < out_.tamil.size(); ++k)
            out_.tamil[k].pos = out_.entries[tamilOwner_[k]].pos;
        for (SourceEntry& e : out_.entries)
            if (everyday_)
                e.place = everydayPlace(e.pos);
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        if (everyday_)
            throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(name_).arg(line_).arg(why).toStdString());
        ::orvo::store::builder::fail(line_, why);
    }

    void statement(const QString& keyword, const QString& rest)
    {
        const bool fixtureOnly = keyword == u"raw" || keyword == u"form" || keyword == u"subword"
                                 || keyword == u"content";
        if (everyday_ && fixtureOnly)
            fail(QStringLiteral("unknown keyword '%1'").arg(keyword));
        if (keyword == u"entry") {
            if (rest.isEmpty())
                fail(QStringLiteral("entry without headword"));
            out_.entries.append({rest, PartOfSpeech::Noun, {}, {}, HomonymPlace::WordNet, {}});
            raw_ = false;
        } else if (keyword == u"raw") {
            const QStringList f = barFields(rest);
            const auto pos = f.size() == 2 && f[1].size() == 1 ? partOfSpeechFromCode(f[1][0]) : std::nullopt;
            if (!pos || f[0].isEmpty())
                fail(QStringLiteral("expected raw <headword> | <pos>"));
            out_.entries.append({f[0], *pos, {}, {}, HomonymPlace::WordNet, {}});
            raw_ = true;
        } else if (keyword == u"form") {
            const QStringList f = barFields(rest);
            QList<PartOfSpeech> pos;
            for (const QString& code : f.value(2).split(u' ', Qt::SkipEmptyParts)) {
                const auto p = code.size() == 1 ? partOfSpeechFromCode(code[0]) : std::nullopt;
                if (!p)
                    fail(QStringLiteral("unknown part of speech '%1'").arg(code));
                pos.append(*p);
            }
            if (f.size() != 3 || f[0].isEmpty() || f[1].isEmpty() || pos.isEmpty())
                fail(QStringLiteral("expected form <form> | <lemma> | <pos...>"));
            out_.forms.append({f[0], f[1], pos});
        } else if (keyword == u"subword") {
            const QStringList f = barFields(rest);
            if (f.size() != 3 || f[0].isEmpty() || f[1].isEmpty())
                fail(QStringLiteral("expected subword <SubWord> | <Word> | <HWord>"));
            out_.subWords.append({f[0], f[1], f[2]});
        } else {
            entryStatement(keyword, rest);
        }
    }

    void entryStatement(const QString& keyword, const QString& rest)
    {
        if (out_.entries.isEmpty())
            fail(QStringLiteral("'%1' before any entry").arg(keyword));
        SourceEntry& entry = out_.entries.last();
        if (keyword == u"content") {
            if (!raw_)
                fail(QStringLiteral("content outside a raw entry"));
            const QString stored = tamil::unicodeToTam(rest);
            for (QChar c : stored)
                if (platform::ansiByte(c) < 0)
                    fail(QStringLiteral("character U+%1 has no Windows-1252 byte").arg(c.unicode(), 4, 16, QChar(u'0')));
            if (!entry.rawContent.isEmpty())
                entry.rawContent += u'\n';
            entry.rawContent += stored;
        } else if (raw_) {
            fail(QStringLiteral("'%1' inside a raw entry").arg(keyword));
        } else if (keyword == u"pos") {
            const auto pos = partOfSpeechOf(rest);
            if (!pos)
                fail(QStringLiteral("unknown part of speech '%1'").arg(rest));
            entry.pos = *pos;
        } else if (keyword == u"sense") {
            entry.senses.append({{}, rest, {}, {}});
        } else if (keyword == u"example" || keyword == u"synonyms") {
            if (entry.senses.isEmpty())
                fail(QStringLiteral("'%1' before any sense").arg(keyword));
            if (keyword == u"example") {
                // The entry puts its own mark after the closing quote, as for WordNet's examples.
                QString text = rest;
                if (everyday_ && text.endsWith(u'.') && !text.endsWith(QStringLiteral("..")))
                    text.chop(1);
                entry.senses.last().examples.append({text, {}});
            }
            else
                entry.senses.last().synonyms = commaList(rest);
        } else if (keyword == u"tamil") {
            const QStringList words = commaList(rest);
            if (everyday_) {
                for (const QString& word : words)
                    if (const QString problem = tamilSpellingProblem(word); !problem.isEmpty())
                        fail(problem);
                entry.tamil += words;
            } else {
                out_.tamil.append({entry.headword, entry.pos, words, {}});
                tamilOwner_.append(out_.entries.size() - 1);
            }
        } else {
            fail(QStringLiteral("unknown keyword '%1'").arg(keyword));
        }
    }

    FixtureSource& out_;
    const bool everyday_;
    const QString name_;
    int line_ = 0;
    bool raw_ = false;
    QList<qsizetype> tamilOwner_; // entry of each tamil line
};

} // namespace

FixtureSource parseFixture(const QString& text)
{
    FixtureSource out;
    EntryReader(out, false, QStringLiteral("fixture")).read(text);
    return out;
}

QList<SourceEntry> parseEveryday(const QString& text, const QString& name)
{
    FixtureSource out;
    EntryReader(out, true, name).read(text);
    return out.entries;
}

} // namespace orvo::store::builder
