#pragma once

#include "clips/ClipWords.h"
#include "store/DictionaryWriter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace orvo::clips {

// The name of the list of clips kept beside the archives: which text each clip of each archive says,
// and which voice made them. The next build reuses every clip whose text is listed under the same voice.
inline constexpr const char* kManifestName = "clips.tsv";

// The clips a folder holds, as its manifest lists them.
class ClipLibrary {
public:
    // Reads the manifest in folder. A missing or unreadable manifest, or one made with another voice
    // (fingerprint), gives an empty library.
    static ClipLibrary read(const QString& folder, const QString& fingerprint);

    // The stored clip that says text, read from its archive; empty when there is none or it cannot
    // be read.
    QByteArray clip(const QString& text) const;

    // The archives the manifest names.
    QList<QChar> archives() const;

private:
    QString folder_;
    struct Place {
        QChar archive;
        qint64 number = 0;
    };
    QHash<QString, Place> places_;
};

// Makes a new clip for each text (in order); an empty result means the voice gave nothing to hear.
using Speaker = std::function<QList<QByteArray>(const QStringList& texts)>;

struct LibraryReport {
    int clips = 0;           // clips in the archives
    int reused = 0;          // taken from the archives made before
    int spoken = 0;          // made now
    int silent = 0;          // texts the voice gave nothing for
    int archivesWritten = 0; // archives whose content changed
    qint64 bytes = 0;        // the archives' total size
    QList<store::SoundRow> rows; // for the dictionary's sound table
    QByteArray manifest;     // for writeManifest, once the rows are in the dictionary
};

// Writes the archives of the clips into folder, reusing the clips of the previous build and speaking
// the others, and removes archives no longer needed. Each archive is written beside its place and
// renamed over it; one whose content is unchanged is left untouched. The old manifest is deleted
// before any archive changes, so a build that stops half-way never leaves a list that misnames clips.
// Throws std::runtime_error when a file cannot be written.
LibraryReport writeArchives(const QString& folder, const QString& fingerprint, const QList<ClipRequest>& clips,
                            const Speaker& speak);

// Writes the manifest: the last step of a build, so that it is newer than everything the build wrote.
void writeManifest(const QString& folder, const QByteArray& manifest);

} // namespace orvo::clips
