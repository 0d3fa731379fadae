// The clip-archive reader on any archive file and any clip reference. Input: one byte n (its low four
// bits), n bytes of the reference text, then the archive's bytes. Besides crashes and hangs it checks
// that a clip read is the stretch of the file that the clip's table entry points at, and that an archive
// written from the same bytes, cut into clips whose lengths the reference's bytes give, reads back clip
// for clip.

#include "store/ClipArchive.h"

#include "FuzzCheck.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

using namespace orvo::store;

namespace {

QString archivePath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("acomb"));
}

void writeArchive(const QByteArray& bytes)
{
    QFile file(archivePath());
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
}

quint32 bigEndian32At(const QByteArray& bytes, qint64 place)
{
    const auto byte = [&](qint64 i) { return quint32(uchar(bytes.at(place + i))); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const size_t referenceLength = std::min<size_t>(data[0] & 15, size - 1);
    const QByteArray reference(reinterpret_cast<const char*>(data + 1), qsizetype(referenceLength));
    const QByteArray archive(reinterpret_cast<const char*>(data + 1 + referenceLength),
                             qsizetype(size - 1 - referenceLength));

    writeArchive(archive);
    const ClipReference clip = parseClipReference(QString::fromLatin1(reference));
    const ClipRead read = readClip(archivePath(), clip.number);
    if (read.status == ClipRead::Read) {
        check(!read.bytes.isEmpty());
        check(archive.mid(bigEndian32At(archive, 4 * (clip.number - 1)), read.bytes.size()) == read.bytes);
    }

    // The same bytes as clips of the lengths the reference gives (each 1 to 64, the rest as the last).
    QList<QByteArray> clips;
    qsizetype taken = 0;
    for (const char length : reference) {
        if (taken >= archive.size())
            break;
        clips << archive.mid(taken, (uchar(length) & 63) + 1);
        taken += clips.last().size();
    }
    if (taken < archive.size())
        clips << archive.mid(taken);
    writeArchive(buildClipArchive(clips));
    for (qsizetype n = 0; n < clips.size(); ++n) {
        const ClipRead back = readClip(archivePath(), n + 1);
        check(back.status == ClipRead::Read && back.bytes == clips.at(n));
    }
    check(readClip(archivePath(), clips.size() + 1).status == ClipRead::NoSuchClip);
    return 0;
}
