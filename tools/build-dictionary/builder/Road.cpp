#include "builder/Road.h"

namespace orvo::store::builder {

QString stripSeparators(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\'':
        case u' ':
        case u'-':
        case u'_':
        case 0x2014: // em dash, byte 0x97
        case u';':
        case u',':
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

QString lookupForm(const QString& headword)
{
    return stripSeparators(headword).toLower();
}

bool endsInDigit(const QString& word)
{
    return !word.isEmpty() && word.back() >= u'0' && word.back() <= u'9';
}

QString listText(const QString& storedWord)
{
    const QString trimmed = storedWord.trimmed();
    if (!endsInDigit(trimmed))
        return storedWord;
    return trimmed.left(trimmed.size() - 1) + u'(' + trimmed.back() + u')';
}

QString openKey(const QString& text)
{
    QString key = stripSeparators(text);
    const qsizetype n = key.size();
    if (n >= 3 && key[n - 3] == u'(' && key[n - 1] == u')' && key[n - 2] >= u'1' && key[n - 2] <= u'9')
        key = key.left(n - 3) + key[n - 2];
    return key;
}

} // namespace orvo::store::builder
