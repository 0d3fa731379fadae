#include "display/EntryFields.h"

#include "platform/Ansi.h"
#include "tamil/TamConverter.h"

namespace orvo::display {

namespace {

struct Unit {
    QString tag;
    QString text;
};

// The "<TAG>text" units of a content, as the renderer walks them.
QList<Unit> unitsOf(const QString& content)
{
    QList<Unit> units;
    qsizetype at = content.indexOf(u'<');
    while (at >= 0) {
        const qsizetype close = content.indexOf(u'>', at + 1);
        if (close < 0)
            break;
        const qsizetype next = content.indexOf(u'<', close + 1);
        units.append({content.mid(at + 1, close - at - 1),
                      content.mid(close + 1, next < 0 ? -1 : next - close - 1)});
        at = next;
    }
    return units;
}

bool isTamilTag(const QString& tag)
{
    return tag == u"T" || tag == u"TB" || tag == u"TI" || tag == u"HT";
}

bool isHeadwordTag(const QString& tag)
{
    return tag == u"HEB" || tag == u"HEIB" || tag == u"HEBI";
}

bool isItalicTag(const QString& tag)
{
    return tag == u"I" || tag == u"IE" || tag == u"EI" || tag == u"EBI" || tag == u"BI";
}

// English text as shown: the stored codes of dashes and typographic quotes, every one of them.
QString shownEnglish(QString text)
{
    struct Map {
        int stored;
        char16_t shown;
    };
    for (const Map m : {Map{0xD0, u'-'}, Map{0xD1, u'\u2014'}, Map{0xD2, u'\u201C'}, Map{0xD3, u'\u201D'},
                        Map{0xD4, u'\u2018'}, Map{0xD5, u'\u2019'}})
        text.replace(platform::ansiChar(uchar(m.stored)), QChar(m.shown));
    return text.simplified();
}

QString withoutClosingMark(QString text)
{
    text = text.trimmed();
    while (text.endsWith(u';') || text.endsWith(u'.') || text.endsWith(u','))
        text.chop(1);
    return text.trimmed();
}

QString withoutQuotes(QString text)
{
    text = withoutClosingMark(text);
    if (text.startsWith(u'\u201C'))
        text.remove(0, 1);
    const qsizetype close = text.lastIndexOf(u'\u201D');
    if (close >= 0)
        text.remove(close, 1); // an attribution may follow the closing quote
    return text.simplified();
}

QStringList listOf(const QString& text)
{
    QStringList items;
    for (const QString& item : withoutClosingMark(text).split(u','))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

// "1." alone in a segment (after the line break that starts it): a sense's heading.
bool isSenseHeading(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 2 || !t.endsWith(u'.'))
        return false;
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (!t.at(i).isDigit())
            return false;
    return true;
}

} // namespace

EntryFields readEntryFields(const QString& key, const QString& content)
{
    EntryFields fields;
    if (!key.isEmpty() && key.back() >= u'1' && key.back() <= u'9')
        fields.homonym = key.back().unicode() - u'0';

    SenseFields* sense = nullptr;
    bool synonymsNext = false;
    bool sawHeadword = false;
    const auto currentSense = [&]() -> SenseFields& {
        if (!sense) {
            fields.senses.append(SenseFields());
            sense = &fields.senses.last();
        }
        return *sense;
    };
    for (const Unit& unit : unitsOf(content)) {
        // A lone digit is not shown (the homonym number comes from the key), nor is raised text.
        if (unit.tag == u"ES" || (unit.text.size() == 1 && unit.text.front().isDigit()))
            continue;
        if (isHeadwordTag(unit.tag)) {
            if (!sawHeadword)
                fields.headword = withoutClosingMark(shownEnglish(unit.text));
            sawHeadword = true;
        } else if (isTamilTag(unit.tag)) {
            for (const QString& word : listOf(tamil::tamToUnicode(unit.text)))
                if (!fields.tamil.contains(word))
                    fields.tamil << word;
        } else if (unit.tag == u"EB" && isSenseHeading(unit.text)) {
            fields.senses.append(SenseFields());
            sense = &fields.senses.last();
            synonymsNext = false;
        } else if (unit.tag == u"EB" && unit.text.trimmed().startsWith(QLatin1String("Synonyms"))) {
            synonymsNext = true;
        } else if (isItalicTag(unit.tag)) {
            const QString text = shownEnglish(unit.text);
            const QString bare = withoutClosingMark(text);
            if (!sense && fields.partOfSpeech.isEmpty() && bare.startsWith(u'(') && bare.endsWith(u')'))
                fields.partOfSpeech = bare.mid(1, bare.size() - 2).trimmed();
            else if (!text.isEmpty())
                currentSense().examples << withoutQuotes(text);
        } else if (unit.tag == u"E" || unit.tag == u"N" || unit.tag == u"B") {
            const QString text = shownEnglish(unit.text);
            if (text.isEmpty())
                continue;
            SenseFields& s = currentSense();
            if (synonymsNext) {
                s.synonyms << listOf(text);
            } else {
                s.definition = withoutClosingMark(s.definition.isEmpty() ? text : s.definition + u' ' + text);
            }
        }
    }
    // A heading with nothing under it is no sense.
    fields.senses.removeIf([](const SenseFields& s) {
        return s.definition.isEmpty() && s.examples.isEmpty() && s.synonyms.isEmpty();
    });
    return fields;
}

} // namespace orvo::display
