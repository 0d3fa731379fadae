#include "store/LookupKey.h"

#include "platform/Ansi.h"

namespace orvo::store {

namespace {

QString without(QString text, QChar ch)
{
    text.remove(ch);
    return text;
}

} // namespace

QString StripApostrophes(QString& text)
{
    text.remove(QLatin1Char('\''));
    return text;
}

QString StripSpaces(const QString& text)
{
    return without(text, QLatin1Char(' '));
}

QString StripHyphens(const QString& text)
{
    return without(text, QLatin1Char('-'));
}

QString StripUnderscores(const QString& text)
{
    return without(text, QLatin1Char('_'));
}

QString StripDashes(const QString& text)
{
    return without(text, platform::ansiChar(0x97));
}

QString StripSemicolons(const QString& text)
{
    return without(text, QLatin1Char(';'));
}

QString StripCommas(const QString& text)
{
    return without(text, QLatin1Char(','));
}

QString lookupKey(QString text)
{
    StripApostrophes(text);
    return StripCommas(StripSemicolons(StripDashes(StripUnderscores(StripHyphens(StripSpaces(text))))));
}

QString entryKeyOf(const QString& listText)
{
    QString key = lookupKey(listText);
    const qsizetype n = key.size();
    if (n >= 3 && key[n - 3] == u'(' && key[n - 2] >= u'1' && key[n - 2] <= u'9' && key[n - 1] == u')') {
        key.remove(n - 1, 1);
        key.remove(n - 3, 1);
    }
    return key;
}

} // namespace orvo::store
