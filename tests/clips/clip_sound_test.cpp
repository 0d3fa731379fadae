#include "clips/OggOpus.h"
#include "clips/Speaking.h"
#include "clips/Voice.h"
#include "support/SpokenClips.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>

using namespace orvo::clips;

namespace {

struct OggPage {
    quint8 flags = 0;
    qint64 granule = 0;
    QByteArray body;
};

// The pages of an Ogg stream, read by their headers.
QList<OggPage> oggPages(const QByteArray& stream)
{
    QList<OggPage> pages;
    qsizetype at = 0;
    while (at + 27 <= stream.size()) {
        EXPECT_EQ(stream.mid(at, 4), "OggS") << "page at " << at;
        OggPage page;
        page.flags = quint8(stream[at + 5]);
        page.granule = qFromLittleEndian<qint64>(stream.constData() + at + 6);
        const int segments = quint8(stream[at + 26]);
        qsizetype size = 0;
        for (int s = 0; s < segments; ++s)
            size += quint8(stream[at + 27 + s]);
        page.body = stream.mid(at + 27 + segments, size);
        pages << page;
        at += 27 + segments + size;
    }
    EXPECT_EQ(at, stream.size()) << "the stream ends inside a page";
    return pages;
}

std::vector<qint16> tone(int count, int amplitude)
{
    std::vector<qint16> samples(std::size_t(count), 0);
    for (int i = 0; i < count; ++i)
        samples[std::size_t(i)] = qint16(amplitude * std::sin(i * 0.2));
    return samples;
}

} // namespace

TEST(OggOpus, AStreamThatDecodesToExactlyTheClipsLength)
{
    for (const int count : {1, 319, 320, 16000, 11111}) {
        const QList<OggPage> pages = oggPages(encodeOggOpus(tone(count, 8000), 16000));
        ASSERT_GE(pages.size(), 3) << count;
        EXPECT_EQ(pages[0].flags, 0x02) << "the first page opens the stream";
        ASSERT_TRUE(pages[0].body.startsWith("OpusHead")) << count;
        const int preSkip = qFromLittleEndian<quint16>(pages[0].body.constData() + 10);
        EXPECT_EQ(qFromLittleEndian<quint32>(pages[0].body.constData() + 12), 16000u) << "the input rate";
        EXPECT_TRUE(pages[1].body.startsWith("OpusTags")) << count;
        EXPECT_EQ(pages.last().flags & 0x04, 0x04) << "the last page closes the stream";
        // Positions count 48 kHz samples from the start of the decoder's output, pre-skip included.
        EXPECT_EQ(pages.last().granule, preSkip + qint64(count) * 3) << count;
        for (qsizetype p = 3; p < pages.size(); ++p)
            EXPECT_GE(pages[p].granule, pages[p - 1].granule) << count;
    }
}

TEST(Voice, TrimsSilenceToFiftyMillisecondsEachSide)
{
    const int rate = 16000, pad = 800;
    std::vector<qint16> speech(4000, 0);
    for (int i = 1000; i < 3000; ++i)
        speech[std::size_t(i)] = 5000;
    speech[500] = 100; // quieter than -50 dB of full scale: silence
    const std::vector<qint16> trimmed = trimSilence(speech, rate);
    EXPECT_EQ(trimmed.size(), std::size_t(2000 + 2 * pad));
    EXPECT_EQ(trimmed[std::size_t(pad)], 5000);

    std::vector<qint16> atTheEdges(1000, 3000);
    EXPECT_EQ(trimSilence(atTheEdges, rate).size(), 1000u) << "no padding beyond the speech itself";
    EXPECT_TRUE(trimSilence(std::vector<qint16>(1000, 50), rate).empty());
    EXPECT_TRUE(trimSilence({}, rate).empty());
}

TEST(Voice, SpeaksAWordAsATrimmedOpusClip)
{
    const Voice voice;
    const Voice::Speech speech = voice.speak("dictionary");
    EXPECT_EQ(speech.sampleRate, 16000);
    EXPECT_GT(speech.samples.size(), 16000u / 4) << "a word lasts longer than a quarter second";

    const QByteArray clip = orvo::testing::spokenClip(QStringLiteral("dictionary"));
    const QList<OggPage> pages = oggPages(clip);
    ASSERT_FALSE(pages.isEmpty());
    const qint64 trimmedSamples = (pages.last().granule - qFromLittleEndian<quint16>(pages[0].body.constData() + 10)) / 3;
    EXPECT_LT(trimmedSamples, qint64(speech.samples.size())) << "silence was cut from the ends";
    EXPECT_GT(trimmedSamples, 16000 / 4);
    EXPECT_LT(clip.size(), 8000) << "24 kb/s keeps a word to a few kilobytes";
}

TEST(Speaking, WorkersGiveTheSameClipsInTheSameOrder)
{
    const QString program = QStringLiteral(ORVO_BINARY_DIR "/build-clips");
    const QStringList texts = {"apple", "river", "thorough"};
    const QList<QByteArray> clips = speakInParallel(program, texts, 2);
    ASSERT_EQ(clips.size(), 3);
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(clips[i], orvo::testing::spokenClip(texts[i])) << texts[i].toStdString();
    EXPECT_TRUE(speakInParallel(program, {}, 2).isEmpty());
    EXPECT_THROW(speakInParallel(QStringLiteral(ORVO_BINARY_DIR "/no-such-program"), texts, 2), std::runtime_error);
}
