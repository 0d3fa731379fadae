#include "support/SpokenClips.h"

#include "clips/Speaking.h"
#include "clips/Voice.h"
#include "store/ClipArchive.h"
#include "store/DictionaryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <stdexcept>

namespace orvo::testing {

QByteArray spokenClip(const QString& text)
{
    static const clips::Voice voice;
    static QHash<QString, QByteArray> made;
    auto it = made.find(text);
    if (it == made.end())
        it = made.insert(text, clips::makeClip(voice, text));
    return *it;
}

QList<store::SoundRow> writeClipArchives(const QString& programFolder,
                                         const QList<std::pair<QString, QString>>& words)
{
    QMap<QChar, QList<QByteArray>> archives;
    QList<store::SoundRow> rows;
    for (const auto& [word, text] : words) {
        const QChar letter = word.front().toLower();
        QList<QByteArray>& clips = archives[letter];
        clips << spokenClip(text);
        rows << store::SoundRow{word, QString(letter) + QString::number(clips.size())};
    }
    for (auto it = archives.cbegin(); it != archives.cend(); ++it) {
        QFile file(QDir(programFolder).filePath(store::clipArchiveName(it.key())));
        if (!file.open(QIODevice::WriteOnly) || file.write(store::buildClipArchive(*it)) < 0)
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    return rows;
}

QString homeOfDictionary(const QString& databasePath)
{
    return QFileInfo(QFileInfo(databasePath).absolutePath()).absolutePath();
}

} // namespace orvo::testing
