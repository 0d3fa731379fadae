#include "clips/ClipLibrary.h"
#include "store/ClipArchive.h"
#include "support/SpokenClips.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::clips;

namespace {

ClipRequest clipFor(const QString& text, QStringList keys)
{
    return ClipRequest{text, std::move(keys)};
}

// Builds the library in a folder with the real voice and remembers which texts had to be spoken.
struct Builds {
    orvo::testing::TempDir dir;
    QStringList spoken;

    LibraryReport build(const QList<ClipRequest>& clips, const QString& voice = QStringLiteral("voice 1"))
    {
        LibraryReport report = writeArchives(dir.path(), voice, clips, [this](const QStringList& texts) {
            spoken += texts;
            QList<QByteArray> out;
            for (const QString& text : texts)
                out << (text == u"(silence)" ? QByteArray() : orvo::testing::spokenClip(text));
            return out;
        });
        writeManifest(dir.path(), report.manifest);
        return report;
    }
    QStringList speakingOf(const QList<ClipRequest>& clips, const QString& voice = QStringLiteral("voice 1"))
    {
        spoken.clear();
        build(clips, voice);
        return spoken;
    }
    QString archive(QChar letter) const { return dir.filePath(store::clipArchiveName(letter)); }
    // The clip a sound row's reference names, read back from its archive.
    QByteArray clipOf(const LibraryReport& report, const QString& key) const
    {
        for (const store::SoundRow& row : report.rows) {
            if (row.word == key) {
                const store::ClipReference ref = store::parseClipReference(row.clip);
                return store::readClip(archive(ref.archive), ref.number).bytes;
            }
        }
        return "<no row>";
    }
};

const QList<ClipRequest> kFirst = {clipFor("apple", {"apple"}), clipFor("avocado", {"avocado"}),
                                clipFor("ice cream", {"icecream"}), clipFor("doctor", {"doctor", "dr", "dr."})};

} // namespace

TEST(ClipLibrary, ArchivesPerLetterWithARowForEveryKey)
{
    Builds b;
    const LibraryReport report = b.build(kFirst);
    EXPECT_EQ(report.clips, 4);
    EXPECT_EQ(report.spoken, 4);
    EXPECT_EQ(report.archivesWritten, 3);
    EXPECT_EQ(report.rows.size(), 6);
    EXPECT_EQ(b.clipOf(report, "avocado"), orvo::testing::spokenClip("avocado"));
    EXPECT_EQ(b.clipOf(report, "icecream"), orvo::testing::spokenClip("ice cream"));
    EXPECT_EQ(b.clipOf(report, "dr"), orvo::testing::spokenClip("doctor"));
    EXPECT_EQ(b.clipOf(report, "dr."), orvo::testing::spokenClip("doctor"));
    EXPECT_TRUE(QFileInfo::exists(b.archive('a')));
    EXPECT_EQ(report.bytes, QFileInfo(b.archive('a')).size() + QFileInfo(b.archive('i')).size()
                                + QFileInfo(b.archive('d')).size());
}

TEST(ClipLibrary, LaterBuildsSpeakOnlyWhatTheArchivesDoNotHold)
{
    Builds b;
    b.build(kFirst);
    const QDateTime written = QFileInfo(b.archive('a')).lastModified();

    const LibraryReport same = b.build(kFirst);
    EXPECT_EQ(same.reused, 4);
    EXPECT_EQ(same.spoken, 0);
    EXPECT_EQ(same.archivesWritten, 0);
    EXPECT_EQ(QFileInfo(b.archive('a')).lastModified(), written) << "an unchanged archive is left alone";

    // A new word is spoken; a letter no word needs any more loses its archive.
    const QList<ClipRequest> next = {clipFor("apple", {"apple"}), clipFor("avocado", {"avocado"}), clipFor("zebra", {"zebra"})};
    EXPECT_EQ(b.speakingOf(next), QStringList{"zebra"});
    EXPECT_FALSE(QFileInfo::exists(b.archive('i')));
    EXPECT_FALSE(QFileInfo::exists(b.archive('d')));
    EXPECT_TRUE(QFileInfo::exists(b.archive('z')));

    EXPECT_EQ(b.speakingOf(next, QStringLiteral("voice 2")).size(), 3) << "another voice's clips are not reused";
}

TEST(ClipLibrary, DamageAndSilenceAreNeverTakenForClips)
{
    Builds b;
    b.build(kFirst);

    // A cut archive: its clips cannot be read back, so they are spoken again.
    QFile a(b.archive('a'));
    ASSERT_TRUE(a.open(QIODevice::ReadWrite));
    a.resize(12);
    a.close();
    EXPECT_EQ(b.speakingOf(kFirst), (QStringList{"apple", "avocado"}));

    // A list that does not read as one: nothing in it is trusted.
    b.dir.write(QLatin1String(kManifestName), "# voice\tvoice 1\nbroken line\n");
    EXPECT_EQ(b.speakingOf(kFirst).size(), 4);

    // A text the voice gives nothing for has no clip and no row.
    const LibraryReport quiet = b.build({clipFor("apple", {"apple"}), clipFor("(silence)", {"hush"})});
    EXPECT_EQ(quiet.silent, 1);
    EXPECT_EQ(quiet.clips, 1);
    EXPECT_EQ(quiet.rows.size(), 1);
}
