#include "store/ClipArchive.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace orvo;
using store::ClipRead;
using orvo::testing::TempDir;

namespace {

// Offsets as the archive stores them: four bytes, most significant first.
QByteArray bigEndian(std::initializer_list<quint32> values)
{
    QByteArray out;
    for (quint32 v : values)
        out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    return out;
}

// Clip n of the hand-made archives below says "clip n".
QByteArray clipBody(int n)
{
    return QByteArray("clip ") + QByteArray::number(n);
}

// An archive of `count` clips written out by hand: the table (count + 1 entries, the last 0), then
// the clips in order.
QByteArray handMadeArchive(int count)
{
    std::vector<quint32> offsets;
    quint32 at = quint32(4 * (count + 1));
    QByteArray bodies;
    for (int n = 1; n <= count; ++n) {
        offsets.push_back(at);
        at += quint32(clipBody(n).size());
        bodies += clipBody(n);
    }
    QByteArray out;
    for (quint32 offset : offsets)
        out += bigEndian({offset});
    return out + bigEndian({0}) + bodies;
}

} // namespace

TEST(ClipReference, ArchiveCharacterThenALeadingNumber)
{
    const struct {
        const char* reference;
        char archive; // 0: none
        qint64 number;
    } cases[] = {
        {"X12", 'X', 12},
        {"b 1 2", 'b', 12},   // blanks are skipped, even inside the number
        {"c7.5", 'c', 8},     // rounded half to even
        {"c6.5", 'c', 6},
        {"d3abc", 'd', 3},    // reading stops at the first character that cannot belong
        {"e1e1", 'e', 10},    // an exponent belongs to the number
        {"e2e", 'e', 2},      // ... but not one without digits
        {"f-4", 'f', -4},
        {"g", 'g', 0},
        {"hx", 'h', 0},
        {"i99999999999", 'i', 99999999999}, // beyond the offsets' range: outside any table, not wrapped
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const store::ClipReference ref = store::parseClipReference(QString::fromLatin1(c.reference));
        EXPECT_EQ(ref.archive, c.archive ? QChar(c.archive) : QChar()) << c.reference;
        EXPECT_EQ(ref.number, c.number) << c.reference;
    }
    EXPECT_EQ(store::clipArchiveName(u'X'), u"Xcomb");
}

TEST(ClipArchive, ReadsTheClipBetweenItsTwoTableEntries)
{
    TempDir dir;
    const QByteArray archive = handMadeArchive(14);
    quint32 start12 = 4 * 15;
    for (int n = 1; n < 12; ++n)
        start12 += quint32(clipBody(n).size());
    // Clip 12's entries stand at bytes 44 and 48.
    ASSERT_EQ(archive.mid(44, 8), bigEndian({start12, start12 + quint32(clipBody(12).size())}));
    const QString path = dir.write(QStringLiteral("Xcomb"), archive);

    const ClipRead twelve = store::readClip(path, 12);
    EXPECT_EQ(twelve.status, ClipRead::Read) << twelve.detail.toStdString();
    EXPECT_EQ(twelve.bytes, clipBody(12));
    const ClipRead last = store::readClip(path, 14); // its end entry is 0: to the end of the file
    EXPECT_EQ(last.bytes, clipBody(14));
    EXPECT_EQ(store::readClip(path, 1).bytes, clipBody(1));
}

TEST(ClipArchive, ClipsThatCannotBeHadGiveADefinedResult)
{
    TempDir dir;
    const QByteArray good = handMadeArchive(3); // table 16 bytes, clips of 6 bytes
    QByteArray endsBeyond = good;
    endsBeyond.replace(4, 4, bigEndian({1000})); // clip 1 ends past the file
    QByteArray backwards = good;
    backwards.replace(4, 4, bigEndian({10}));    // clip 2 starts inside the table
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 number;
        ClipRead::Status status;
    } cases[] = {
        {"beyond the table", good, 4, ClipRead::NoSuchClip},
        {"far beyond the table", good, 99999999999, ClipRead::NoSuchClip},
        {"number 0", good, 0, ClipRead::NoSuchClip},
        {"negative number", good, -1, ClipRead::NoSuchClip},
        {"cut inside the table", good.left(10), 2, ClipRead::NoSuchClip},
        {"cut before the table", good.left(3), 1, ClipRead::NoSuchClip},
        {"empty file", QByteArray(), 1, ClipRead::NoSuchClip},
        {"cut inside clip 2", good.left(16 + 6 + 3), 2, ClipRead::NoSuchClip},
        {"cut inside the last clip", good.left(16 + 12 + 3), 3, ClipRead::Read}, // to the end: what is left
        {"cut before the last clip", good.left(16 + 12), 3, ClipRead::NoSuchClip},
        {"end past the file", endsBeyond, 1, ClipRead::NoSuchClip},
        {"start inside the table", backwards, 2, ClipRead::NoSuchClip},
    };
    for (const auto& c : cases) {
        const QString path = dir.write(QString::fromLatin1(c.name), c.bytes);
        const ClipRead read = store::readClip(path, c.number);
        EXPECT_EQ(read.status, c.status) << c.name << ": " << read.detail.toStdString();
        if (read.status != ClipRead::Read) {
            EXPECT_TRUE(read.bytes.isEmpty()) << c.name;
            EXPECT_FALSE(read.detail.isEmpty()) << c.name;
        }
    }
    EXPECT_EQ(store::readClip(dir.filePath(QStringLiteral("nothing")), 1).status, ClipRead::Missing);
    QDir().mkpath(dir.filePath(QStringLiteral("afolder")));
    EXPECT_EQ(store::readClip(dir.filePath(QStringLiteral("afolder")), 1).status, ClipRead::Missing);
}

TEST(ClipArchive, BuiltArchivesHaveTheTableLayoutAndReadBack)
{
    TempDir dir;
    const QList<QByteArray> clips = {"one", "three", QByteArray(300, 'x'), "last"};
    const QByteArray archive = store::buildClipArchive(clips);
    EXPECT_EQ(archive.left(20), bigEndian({20, 23, 28, 328, 0}));
    const QString path = dir.write(QStringLiteral("acomb"), archive);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(store::readClip(path, n).bytes, clips[n - 1]) << n;
    EXPECT_EQ(store::readClip(path, 5).status, ClipRead::NoSuchClip);
    EXPECT_EQ(store::buildClipArchive({}), bigEndian({0}));
}
