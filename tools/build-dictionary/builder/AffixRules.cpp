#include "builder/AffixRules.h"

#include <QRegularExpression>

namespace orvo::store::builder {

bool AffixRules::Rule::matches(const QString& stem) const
{
    if (!strip.isEmpty() && !stem.endsWith(strip))
        return false;
    if (condition.size() > stem.size())
        return false;
    const qsizetype start = stem.size() - condition.size();
    for (qsizetype i = 0; i < condition.size(); ++i) {
        const Item& item = condition[i];
        if (item.any)
            continue;
        const bool in = item.chars.contains(stem[start + i]);
        if (in == item.negated)
            return false;
    }
    return true;
}

bool AffixRules::parseCondition(const QString& text, QList<Rule::Item>* items)
{
    items->clear();
    if (text == u".")
        return true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        Rule::Item item;
        if (text[i] == u'.') {
            item.any = true;
        } else if (text[i] == u'[') {
            const qsizetype close = text.indexOf(u']', i + 1);
            if (close < 0)
                return false;
            QString set = text.mid(i + 1, close - i - 1);
            if (set.startsWith(u'^')) {
                item.negated = true;
                set.remove(0, 1);
            }
            item.chars = set;
            i = close;
        } else {
            item.chars = text[i];
        }
        items->append(item);
    }
    return true;
}

AffixRules AffixRules::parse(const QString& affText)
{
    AffixRules result;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Header lines ("SFX S Y 4") announce a group; rule lines have five fields or more.
    for (const QString& rawLine : affText.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (!line.startsWith(QStringLiteral("SFX")))
            continue;
        const QStringList f = line.split(blanks, Qt::SkipEmptyParts);
        if (f.size() == 4 && f[1].size() == 1 && (f[2] == u"Y" || f[2] == u"N"))
            continue; // group header
        if (f.size() < 5 || f[1].size() != 1) {
            ++result.skipped_;
            continue;
        }
        Rule rule;
        rule.strip = f[2] == u"0" ? QString() : f[2];
        // "ies/XY" would carry continuation flags; en_US has none, and they are not followed.
        const QString add = f[3].section(u'/', 0, 0);
        rule.add = add == u"0" ? QString() : add;
        if (!parseCondition(f[4], &rule.condition)) {
            ++result.skipped_;
            continue;
        }
        result.rules_[f[1][0]].append(rule);
    }
    return result;
}

QStringList AffixRules::expand(const QString& stem, const QString& flags, const QString& wanted) const
{
    QStringList forms;
    for (QChar flag : flags) {
        if (!wanted.contains(flag))
            continue;
        const auto it = rules_.constFind(flag);
        if (it == rules_.constEnd())
            continue;
        for (const Rule& rule : *it) {
            if (!rule.matches(stem))
                continue;
            const QString form = stem.left(stem.size() - rule.strip.size()) + rule.add;
            if (!forms.contains(form))
                forms.append(form);
        }
    }
    return forms;
}

int AffixRules::ruleCount() const
{
    int n = 0;
    for (const auto& list : rules_)
        n += int(list.size());
    return n;
}

QList<DicEntry> parseDic(const QString& dicText)
{
    QList<DicEntry> entries;
    const QStringList lines = dicText.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        // Morphological fields after a tab or blank are not used.
        qsizetype end = 0;
        while (end < line.size() && line[end] != u'\t' && line[end] != u' ')
            ++end;
        const QString word = line.left(end);
        const qsizetype slash = word.indexOf(u'/');
        if (slash < 0)
            entries.append({word, {}});
        else
            entries.append({word.left(slash), word.mid(slash + 1)});
    }
    return entries;
}

} // namespace orvo::store::builder
