#include "clips/ClipText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace orvo::clips {

namespace {

// Abbreviations with a full stop, said the way a listener expects them (lower case, without the stop).
const QHash<QString, QString>& abbreviations()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("dr"), QStringLiteral("doctor")},     {QStringLiteral("mr"), QStringLiteral("mister")},
        {QStringLiteral("mrs"), QStringLiteral("missus")},    {QStringLiteral("ms"), QStringLiteral("miz")},
        {QStringLiteral("st"), QStringLiteral("saint")},      {QStringLiteral("mt"), QStringLiteral("mount")},
        {QStringLiteral("jr"), QStringLiteral("junior")},     {QStringLiteral("sr"), QStringLiteral("senior")},
        {QStringLiteral("ltd"), QStringLiteral("limited")},   {QStringLiteral("no"), QStringLiteral("number")},
        {QStringLiteral("oz"), QStringLiteral("ounce")},      {QStringLiteral("etc"), QStringLiteral("et cetera")},
        {QStringLiteral("ave"), QStringLiteral("avenue")},    {QStringLiteral("calif"), QStringLiteral("california")},
        {QStringLiteral("sept"), QStringLiteral("september")}, {QStringLiteral("al"), QStringLiteral("al")},
        {QStringLiteral("anon"), QStringLiteral("anon")},     {QStringLiteral("ibid"), QStringLiteral("ibid")},
    };
    return table;
}

// Whole words the voice says wrongly, respelt so that it says them as they are said.
const QHash<QString, QString>& respellings()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("ufo"), QStringLiteral("U.F.O.")},
    };
    return table;
}

bool isPlainLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

std::optional<QString> spokenToken(const QString& token)
{
    if (const auto respelt = respellings().constFind(token.toLower()); respelt != respellings().cend())
        return *respelt;
    if (!token.contains(u'.'))
        return token;
    static const QRegularExpression initialism(QStringLiteral("^([A-Za-z]{1,2}\\.)+$"));
    if (token.endsWith(u'.') && token.count(u'.') == 1) {
        if (const auto full = abbreviations().constFind(token.chopped(1).toLower()); full != abbreviations().cend())
            return *full;
    }
    if (initialism.match(token).hasMatch())
        return token;
    return std::nullopt;
}

} // namespace

std::optional<QString> spokenText(const QString& form)
{
    QString text = form;
    for (QChar& ch : text) {
        if (ch == u'_' || ch == u'-' || ch == QChar(0x2013) || ch == QChar(0x2014))
            ch = u' ';
        else if (!isPlainLetter(ch) && ch != u'\'' && ch != u' ' && ch != u'.')
            return std::nullopt;
    }
    QStringList spoken;
    for (const QString& token : text.split(u' ', Qt::SkipEmptyParts)) {
        // A token without a letter (an apostrophe alone) is nothing the voice can say.
        static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
        if (!token.contains(letter))
            return std::nullopt;
        const std::optional<QString> said = spokenToken(token);
        if (!said)
            return std::nullopt;
        spoken << *said;
    }
    if (spoken.isEmpty())
        return std::nullopt;
    return spoken.join(u' ');
}

} // namespace orvo::clips
