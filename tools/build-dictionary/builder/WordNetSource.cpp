#include "builder/WordNetSource.h"

#include <QFile>
#include <QHash>

#include <stdexcept>

namespace orvo::store::builder {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

// "galore(ip)" -> "galore": adjective position markers are not part of the word.
QString withoutMarker(const QString& word)
{
    for (const char* marker : {"(a)", "(p)", "(ip)"})
        if (word.endsWith(QLatin1String(marker)))
            return word.left(word.size() - qsizetype(qstrlen(marker)));
    return word;
}

QString display(const QString& lemma)
{
    return QString(lemma).replace(u'_', u' ');
}

struct Synset {
    QStringList words; // as written in the data file, markers removed, underscores kept
    Gloss gloss;
};

class DataFile {
public:
    explicit DataFile(const QString& path) : data_(readAll(path)) {}

    const Synset& at(qint64 offset)
    {
        auto it = cache_.find(offset);
        if (it != cache_.end())
            return *it;
        Synset synset;
        if (offset >= 0 && offset < data_.size()) {
            qsizetype end = data_.indexOf('\n', offset);
            if (end < 0)
                end = data_.size();
            const QString line = QString::fromLatin1(data_.constData() + offset, end - offset);
            const qsizetype bar = line.indexOf(QLatin1String(" | "));
            const QStringList fields = line.left(bar < 0 ? line.size() : bar).split(u' ', Qt::SkipEmptyParts);
            if (fields.size() > 4) {
                const int count = fields[3].toInt(nullptr, 16);
                for (int k = 0; k < count && 4 + 2 * k < fields.size(); ++k)
                    synset.words.append(withoutMarker(fields[4 + 2 * k]));
            }
            if (bar >= 0)
                synset.gloss = parseGloss(line.mid(bar + 3));
        }
        return *cache_.insert(offset, synset);
    }

private:
    QByteArray data_;
    QHash<qint64, Synset> cache_;
};

} // namespace

Gloss parseGloss(const QString& gloss)
{
    // Parts are separated by ";" outside quotes; a part that opens with a quote is an example.
    QStringList parts;
    QString current;
    bool quoted = false;
    for (QChar c : gloss) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u';' && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);

    Gloss result;
    QStringList definition;
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        if (!part.startsWith(u'"')) {
            definition.append(part);
            continue;
        }
        const qsizetype close = part.lastIndexOf(u'"');
        if (close > 0)
            result.examples.append({part.mid(1, close - 1).trimmed(), part.mid(close + 1).trimmed()});
        else
            result.examples.append({part.mid(1).trimmed(), {}});
    }
    result.definition = definition.join(QStringLiteral("; "));
    return result;
}

WordNetData readWordNet(const QString& folder)
{
    WordNetData out;
    const struct {
        const char* file;
        PartOfSpeech pos;
        char code;
    } kinds[] = {{"noun", PartOfSpeech::Noun, 'n'},
                 {"verb", PartOfSpeech::Verb, 'v'},
                 {"adj", PartOfSpeech::Adjective, 'a'},
                 {"adv", PartOfSpeech::Adverb, 'r'}};
    for (const auto& kind : kinds) {
        const QString name = QString::fromLatin1(kind.file);
        DataFile data(folder + QStringLiteral("/data.") + name);
        const QByteArray index = readAll(folder + QStringLiteral("/index.") + name);
        for (const QByteArray& rawLine : index.split('\n')) {
            // The licence text at the top of every file is indented.
            if (rawLine.isEmpty() || rawLine.startsWith(' '))
                continue;
            const QList<QByteArray> f = rawLine.trimmed().split(' ');
            if (f.size() < 6)
                continue;
            const QString lemma = QString::fromLatin1(f[0]);
            const int synsets = f[2].toInt();
            if (synsets <= 0 || synsets > f.size() - 4)
                continue;
            SourceEntry entry;
            entry.pos = kind.pos;
            QString shown;
            for (qsizetype k = f.size() - synsets; k < f.size(); ++k) {
                const qint64 offset = f[k].toLongLong();
                const Synset& synset = data.at(offset);
                Sense sense;
                sense.id = QChar::fromLatin1(kind.code) + QString::fromLatin1(f[k]);
                sense.definition = synset.gloss.definition;
                sense.examples = synset.gloss.examples;
                for (const QString& word : synset.words) {
                    // The headword as written: lower case where WordNet has it so, else its first capitals.
                    if (word.compare(lemma, Qt::CaseInsensitive) == 0 && (shown.isEmpty() || word == lemma))
                        shown = word;
                    sense.synonyms.append(display(word));
                }
                entry.senses.append(sense);
            }
            entry.headword = display(shown.isEmpty() ? lemma : shown);
            out.entries.append(entry);
        }
        const QByteArray exceptions = readAll(folder + QStringLiteral("/") + name + QStringLiteral(".exc"));
        for (const QByteArray& line : exceptions.split('\n')) {
            const QList<QByteArray> f = line.trimmed().split(' ');
            for (qsizetype k = 1; k < f.size(); ++k)
                if (!f[0].isEmpty() && !f[k].isEmpty())
                    out.exceptions.append({display(QString::fromLatin1(f[0])),
                                           display(QString::fromLatin1(f[k])), {kind.pos}});
        }
    }
    return out;
}

} // namespace orvo::store::builder
