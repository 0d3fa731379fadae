// coverage: how much of running English reaches an entry of a built dictionary, and an entry with Tamil.
//
//   coverage --dictionary FILE --frequency FILE --hunspell PREFIX [--top N] [--missing N]
//
// Reads the frequency list (`word<TAB>count`, most frequent first) and weighs each word by its count. A
// word reaches an entry the way the word search finds it: its lookup key is a headword or one of its
// numbered homonyms, or else a derived form. It reaches Tamil when one of the entries listed carries
// Tamil equivalents. Names (capitalised words the spelling dictionary has only capitalised) and the
// fragments a split contraction leaves (didn, ll, s, t …) are left out.
#include "platform/Settings.h"
#include "store/Database.h"
#include "builder/AffixRules.h"
#include "builder/Road.h"
#include "builder/SourceFiles.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <stdexcept>

using namespace orvo::store;
using namespace orvo::store::builder;

namespace {

const QSet<QString> kContractionFragments = {
    u"s"_qs,     u"t"_qs,      u"re"_qs,     u"ve"_qs,    u"ll"_qs,     u"d"_qs,       u"m"_qs,
    u"didn"_qs,  u"don"_qs,    u"doesn"_qs,  u"isn"_qs,   u"wasn"_qs,   u"aren"_qs,    u"weren"_qs,
    u"couldn"_qs, u"wouldn"_qs, u"shouldn"_qs, u"haven"_qs, u"hasn"_qs,  u"hadn"_qs,    u"won"_qs,
    u"ain"_qs,   u"mustn"_qs,  u"needn"_qs,  u"shan"_qs,  u"ma"_qs,
};

struct Dictionary {
    QHash<QString, bool> hasTamil;           // Words.Word, lower case -> content holds Tamil
    QHash<QString, QStringList> derived;     // SubWords.SubWord, lower case -> Word of each row
    QSet<QString> tamilWords;                // distinct Tamil equivalents (TAM) in all entries
};

// The Tamil equivalents of a content: the comma-separated words of its <T> segments.
void collectTamil(const QString& content, QSet<QString>& out)
{
    qsizetype at = 0;
    while ((at = content.indexOf(u"<T>"_qs, at)) >= 0) {
        at += 3;
        const qsizetype end = content.indexOf(u'<', at);
        for (const QString& word : content.mid(at, end < 0 ? -1 : end - at).split(u','))
            if (!word.trimmed().isEmpty())
                out.insert(word.trimmed());
    }
}

Dictionary readDictionary(const QString& path)
{
    const Database db = Database::open(path, false, true, orvo::platform::databaseConnectString());
    Dictionary d;
    for (Recordset rs = db.openRecordset(u"SELECT Word, Content FROM Words"_qs, {}, dbOpenSnapshot); !rs.eof();
         rs.moveNext()) {
        const QString content = rs.field(1).toString();
        d.hasTamil.insert(rs.field(0).toString().toLower(), content.contains(u"<T>"_qs));
        collectTamil(content, d.tamilWords);
    }
    for (Recordset rs = db.openRecordset(u"SELECT SubWord, Word FROM SubWords"_qs, {}, dbOpenSnapshot); !rs.eof();
         rs.moveNext())
        d.derived[rs.field(0).toString().toLower()].append(rs.field(1).toString());
    return d;
}

struct Reach {
    bool entry = false;
    bool tamil = false;
};

Reach reachOf(const Dictionary& d, const QString& word)
{
    const QString key = stripSeparators(word).toLower();
    Reach r;
    auto consider = [&](const QString& row) {
        const auto it = d.hasTamil.constFind(row);
        if (it == d.hasTamil.constEnd())
            return;
        r.entry = true;
        r.tamil = r.tamil || *it;
    };
    consider(key);
    for (char digit = '1'; digit <= '9'; ++digit)
        consider(key + QChar(digit));
    if (r.entry || key.isEmpty())
        return r;
    for (const QString& listed : d.derived.value(key))
        consider(openKey(listText(listed)).toLower());
    return r;
}

// Words the spelling dictionary has in lower case (stems and their inflections): a capitalised frequency
// word outside this set is a name.
QSet<QString> lowerCaseWords(const QString& hunspellPrefix)
{
    const AffixRules rules = AffixRules::parse(readText(hunspellPrefix + u".aff"_qs));
    const QList<DicEntry> stems = parseDic(readText(hunspellPrefix + u".dic"_qs));
    QSet<QString> out;
    for (const DicEntry& e : stems)
        if (e.stem == e.stem.toLower())
            out.insert(e.stem);
    for (const InflectedForm& f : hunspellInflections(rules, stems))
        if (f.form == f.form.toLower())
            out.insert(f.form);
    return out;
}

int usage()
{
    std::fputs("usage: coverage --dictionary FILE --frequency FILE --hunspell PREFIX [--top N] [--missing N]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString dictionary, frequency, hunspell;
    int top = 20000;
    int missingShown = 50;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        const QString& value = args[i + 1];
        bool ok = true;
        if (a == u"--dictionary")
            dictionary = value;
        else if (a == u"--frequency")
            frequency = value;
        else if (a == u"--hunspell")
            hunspell = value;
        else if (a == u"--top")
            top = value.toInt(&ok);
        else if (a == u"--missing")
            missingShown = value.toInt(&ok);
        else
            return usage();
        if (!ok || top <= 0 || missingShown < 0)
            return usage();
    }
    if (args.size() % 2 == 0 || dictionary.isEmpty() || frequency.isEmpty() || hunspell.isEmpty())
        return usage();

    try {
        const Dictionary d = readDictionary(dictionary);
        const QSet<QString> lower = lowerCaseWords(hunspell);
        double running = 0, reached = 0, withTamil = 0;
        int counted = 0, leftOut = 0;
        QStringList noEntry, noTamil;
        for (const QString& line : readText(frequency).split(u'\n')) {
            if (counted >= top)
                break;
            if (line.startsWith(u'#') || line.trimmed().isEmpty())
                continue;
            const QString word = line.section(u'\t', 0, 0).trimmed();
            const double count = line.section(u'\t', 1, 1).toDouble();
            const bool name = word != u"I" && word[0].isUpper() && !lower.contains(word.toLower());
            if (name || kContractionFragments.contains(word)) {
                ++leftOut;
                continue;
            }
            ++counted;
            running += count;
            const Reach r = reachOf(d, word);
            if (r.entry)
                reached += count;
            else if (noEntry.size() < missingShown)
                noEntry.append(word);
            if (r.tamil)
                withTamil += count;
            else if (noTamil.size() < missingShown)
                noTamil.append(word);
        }
        print(u"The %1 most frequent words (%2 names and contraction fragments left out):"_qs.arg(counted).arg(leftOut));
        print(u"  running words that reach an entry:           %1 %"_qs.arg(100.0 * reached / running, 0, 'f', 1));
        print(u"  running words that reach an entry with Tamil: %1 %"_qs.arg(100.0 * withTamil / running, 0, 'f', 1));
        print(u"  distinct Tamil equivalents in the entries:    %1"_qs.arg(d.tamilWords.size()));
        print(u"Most frequent words that reach no entry: "_qs + noEntry.join(u", "_qs));
        print(u"Most frequent words that reach no Tamil: "_qs + noTamil.join(u", "_qs));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "coverage: %s\n", e.what());
        return 1;
    }
    return 0;
}
