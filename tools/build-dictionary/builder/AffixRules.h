#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The suffix rules of a hunspell affix file (SFX lines: flag, strip, add, condition), enough to expand
// the stems of a .dic file into their suffixed forms. Prefixes, compounding and morphology are not read.
namespace orvo::store::builder {

class AffixRules {
public:
    // Reads the SFX groups of an affix file's text; other lines are ignored. A malformed SFX line is
    // skipped and counted.
    static AffixRules parse(const QString& affText);

    // The forms a stem takes under the suffix flags given, restricted to the flags in `wanted`
    // (each flag one character). Rules whose strip or condition does not fit the stem give nothing.
    QStringList expand(const QString& stem, const QString& flags, const QString& wanted) const;

    int ruleCount() const;
    int skippedLines() const { return skipped_; }

private:
    struct Rule {
        QString strip;
        QString add;
        // One entry per character of the condition, matched against the end of the stem:
        // "." any character; otherwise the set of characters, negated when `negated`.
        struct Item {
            bool any = false;
            bool negated = false;
            QString chars;
        };
        QList<Item> condition;
        bool matches(const QString& stem) const;
    };
    // "[^aeiou]y" -> items; false when a bracket does not close.
    static bool parseCondition(const QString& text, QList<Rule::Item>* items);

    QHash<QChar, QList<Rule>> rules_;
    int skipped_ = 0;
};

// One line of a hunspell .dic file: the stem and its flags ("bank/SZGBMDR" -> bank, SZGBMDR).
struct DicEntry {
    QString stem;
    QString flags;
};

// Reads a .dic file's text: the first line (the stem count) is skipped, blank lines too.
QList<DicEntry> parseDic(const QString& dicText);

} // namespace orvo::store::builder
