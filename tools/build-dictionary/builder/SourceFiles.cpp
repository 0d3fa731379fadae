#include "builder/SourceFiles.h"

#include "platform/Ansi.h"
#include "tamil/TamConverter.h"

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

} // namespace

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
        if (f.size() != 3 || !pos || f[0].trimmed().isEmpty() || tamil.isEmpty() || f[1].trimmed() == u"s") {
            out.problems.append(QStringLiteral("%1:%2: not english<TAB>n|v|a|r<TAB>tamil").arg(name).arg(i + 1));
            continue;
        }
        out.lines.append({f[0].trimmed(), *pos, tamil});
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
                 {u'T', {P::Adjective, P::Adverb}}};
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

FixtureSource parseFixture(const QString& text)
{
    FixtureSource out;
    const QStringList lines = text.split(u'\n');
    SourceEntry* entry = nullptr;
    bool raw = false;
    QList<qsizetype> tamilOwner; // entry of each tamil line
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (keyword == u"entry") {
            if (rest.isEmpty())
                fail(number, QStringLiteral("entry without headword"));
            out.entries.append({rest, PartOfSpeech::Noun, {}, {}});
            entry = &out.entries.last();
            raw = false;
        } else if (keyword == u"raw") {
            const QStringList f = barFields(rest);
            const auto pos = f.size() == 2 && f[1].size() == 1 ? partOfSpeechFromCode(f[1][0]) : std::nullopt;
            if (!pos || f[0].isEmpty())
                fail(number, QStringLiteral("expected raw <headword> | <pos>"));
            out.entries.append({f[0], *pos, {}, {}});
            entry = &out.entries.last();
            raw = true;
        } else if (keyword == u"form") {
            const QStringList f = barFields(rest);
            QList<PartOfSpeech> pos;
            for (const QString& code : f.value(2).split(u' ', Qt::SkipEmptyParts)) {
                const auto p = code.size() == 1 ? partOfSpeechFromCode(code[0]) : std::nullopt;
                if (!p)
                    fail(number, QStringLiteral("unknown part of speech '%1'").arg(code));
                pos.append(*p);
            }
            if (f.size() != 3 || f[0].isEmpty() || f[1].isEmpty() || pos.isEmpty())
                fail(number, QStringLiteral("expected form <form> | <lemma> | <pos...>"));
            out.forms.append({f[0], f[1], pos});
        } else if (keyword == u"subword") {
            const QStringList f = barFields(rest);
            if (f.size() != 3 || f[0].isEmpty() || f[1].isEmpty())
                fail(number, QStringLiteral("expected subword <SubWord> | <Word> | <HWord>"));
            out.subWords.append({f[0], f[1], f[2]});
        } else {
            if (!entry)
                fail(number, QStringLiteral("'%1' before any entry").arg(keyword));
            if (keyword == u"content") {
                if (!raw)
                    fail(number, QStringLiteral("content outside a raw entry"));
                const QString stored = tamil::unicodeToTam(rest);
                for (QChar c : stored)
                    if (platform::ansiByte(c) < 0)
                        fail(number, QStringLiteral("character U+%1 has no Windows-1252 byte")
                                         .arg(c.unicode(), 4, 16, QChar(u'0')));
                if (!entry->rawContent.isEmpty())
                    entry->rawContent += u'\n';
                entry->rawContent += stored;
            } else if (raw) {
                fail(number, QStringLiteral("'%1' inside a raw entry").arg(keyword));
            } else if (keyword == u"pos") {
                const auto pos = rest.size() == 1 ? partOfSpeechFromCode(rest[0]) : std::nullopt;
                if (!pos)
                    fail(number, QStringLiteral("expected pos n, v, a or r"));
                entry->pos = *pos;
            } else if (keyword == u"sense") {
                entry->senses.append({{}, rest, {}, {}});
            } else if (keyword == u"example" || keyword == u"synonyms") {
                if (entry->senses.isEmpty())
                    fail(number, QStringLiteral("'%1' before any sense").arg(keyword));
                if (keyword == u"example")
                    entry->senses.last().examples.append({rest, {}});
                else
                    entry->senses.last().synonyms = commaList(rest);
            } else if (keyword == u"tamil") {
                out.tamil.append({entry->headword, entry->pos, commaList(rest)});
                tamilOwner.append(out.entries.size() - 1);
            } else {
                fail(number, QStringLiteral("unknown keyword '%1'").arg(keyword));
            }
        }
    }
    // A tamil line may come before the entry's pos line: take the final part of speech.
    for (qsizetype k = 0; k < out.tamil.size(); ++k)
        out.tamil[k].pos = out.entries[tamilOwner[k]].pos;
    return out;
}

} // namespace orvo::store::builder
