#include "clips/ClipLibrary.h"

#include "store/ClipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <stdexcept>

namespace orvo::clips {

namespace {

// Manifest lines: "archive TAB number TAB text TAB keys separated by spaces", after a first line that
// names the voice.
constexpr QLatin1String kVoiceLine("# voice\t");

QString archivePath(const QString& folder, QChar archive)
{
    return QDir(folder).filePath(store::clipArchiveName(archive));
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void saveFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

ClipLibrary ClipLibrary::read(const QString& folder, const QString& fingerprint)
{
    ClipLibrary library;
    library.folder_ = folder;
    const QStringList lines = QString::fromUtf8(fileContent(QDir(folder).filePath(QLatin1String(kManifestName))))
                                  .split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.front() != kVoiceLine + fingerprint)
        return library;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        bool ok = false;
        const qint64 number = fields.value(1).toLongLong(&ok);
        if (fields.size() != 4 || fields[0].size() != 1 || !ok) {
            library.places_.clear(); // a damaged list: trust none of it
            return library;
        }
        library.places_.insert(fields[2], Place{fields[0].front(), number});
    }
    return library;
}

QByteArray ClipLibrary::clip(const QString& text) const
{
    const auto place = places_.constFind(text);
    if (place == places_.cend())
        return {};
    const store::ClipRead read = store::readClip(archivePath(folder_, place->archive), place->number);
    return read.status == store::ClipRead::Read ? read.bytes : QByteArray();
}

QList<QChar> ClipLibrary::archives() const
{
    QList<QChar> out;
    for (const Place& place : places_) {
        if (!out.contains(place.archive))
            out << place.archive;
    }
    return out;
}

LibraryReport writeArchives(const QString& folder, const QString& fingerprint, const QList<ClipRequest>& clips,
                            const Speaker& speak)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    const ClipLibrary old = ClipLibrary::read(folder, fingerprint);
    LibraryReport report;

    // Every clip's bytes: from the old archives where they hold it, else spoken now.
    QList<QByteArray> bytes(clips.size());
    QStringList texts;
    QList<qsizetype> spokenAt;
    for (qsizetype i = 0; i < clips.size(); ++i) {
        bytes[i] = old.clip(clips[i].text);
        if (bytes[i].isEmpty()) {
            texts << clips[i].text;
            spokenAt << i;
        } else {
            ++report.reused;
        }
    }
    const QList<QByteArray> spoken = texts.isEmpty() ? QList<QByteArray>() : speak(texts);
    if (spoken.size() != texts.size())
        throw std::runtime_error("the speaker returned the wrong number of clips");
    for (qsizetype i = 0; i < spoken.size(); ++i)
        bytes[spokenAt[i]] = spoken[i];
    report.spoken = int(texts.size());

    // From here on the archives change: the old list must not outlive them.
    QFile::remove(QDir(folder).filePath(QLatin1String(kManifestName)));

    QMap<QChar, QList<QByteArray>> archives;
    QByteArray manifest = (kVoiceLine + fingerprint + u'\n').toUtf8();
    for (qsizetype i = 0; i < clips.size(); ++i) {
        if (bytes[i].isEmpty()) {
            ++report.silent;
            continue;
        }
        const ClipRequest& clip = clips[i];
        QList<QByteArray>& archive = archives[clip.archive()];
        archive << bytes[i];
        const QString reference = QString(clip.archive()) + QString::number(archive.size());
        for (const QString& key : clip.keys)
            report.rows << store::SoundRow{key, reference};
        manifest += QStringLiteral("%1\t%2\t%3\t%4\n")
                        .arg(clip.archive())
                        .arg(archive.size())
                        .arg(clip.text, clip.keys.join(u' '))
                        .toUtf8();
        ++report.clips;
    }
    for (auto archive = archives.cbegin(); archive != archives.cend(); ++archive) {
        const QByteArray content = store::buildClipArchive(*archive);
        const QString path = archivePath(folder, archive.key());
        report.bytes += content.size();
        if (QFileInfo(path).size() == content.size() && fileContent(path) == content)
            continue;
        saveFile(path, content);
        ++report.archivesWritten;
    }
    for (const QChar archive : old.archives()) {
        if (!archives.contains(archive))
            QFile::remove(archivePath(folder, archive));
    }
    report.manifest = manifest;
    return report;
}

void writeManifest(const QString& folder, const QByteArray& manifest)
{
    saveFile(QDir(folder).filePath(QLatin1String(kManifestName)), manifest);
}

} // namespace orvo::clips
