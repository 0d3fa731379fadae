#include "clips/OggOpus.h"

#include <ogg/ogg.h>
#include <opus/opus.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvo::clips {

namespace {

// Ogg Opus counts every position in 48 kHz samples, whatever the input rate.
constexpr int kGranuleRate = 48000;

void putLe16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void putLe32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

// The identification header: version 1, one channel, the decoder's pre-skip, the input rate, no gain,
// mapping family 0.
QByteArray headPacket(int preSkip, int sampleRate)
{
    QByteArray head("OpusHead");
    head.append(char(1)).append(char(1));
    putLe16(head, preSkip);
    putLe32(head, quint32(sampleRate));
    putLe16(head, 0);
    head.append(char(0));
    return head;
}

// The comment header, kept to its required minimum: a short vendor and no comments.
QByteArray tagsPacket()
{
    static const QByteArray vendor("orvo");
    QByteArray tags("OpusTags");
    putLe32(tags, quint32(vendor.size()));
    tags.append(vendor);
    putLe32(tags, 0);
    return tags;
}

struct OggWriter {
    ogg_stream_state stream{};
    QByteArray out;
    ogg_int64_t packetNo = 0;

    OggWriter() { ogg_stream_init(&stream, 0x6f72766f); }
    ~OggWriter() { ogg_stream_clear(&stream); }

    void add(const unsigned char* data, long size, ogg_int64_t granule, bool first, bool last)
    {
        ogg_packet packet{};
        packet.packet = const_cast<unsigned char*>(data);
        packet.bytes = size;
        packet.b_o_s = first;
        packet.e_o_s = last;
        packet.granulepos = granule;
        packet.packetno = packetNo++;
        ogg_stream_packetin(&stream, &packet);
    }
    void add(const QByteArray& bytes, bool first)
    {
        add(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), 0, first, false);
    }
    // Writes out every page that is full, or everything buffered when flush is set.
    void pages(bool flush)
    {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), page.header_len);
            out.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }
};

struct EncoderDeleter {
    void operator()(OpusEncoder* encoder) const { opus_encoder_destroy(encoder); }
};

} // namespace

QByteArray encodeOggOpus(std::span<const qint16> samples, int sampleRate)
{
    int error = OPUS_OK;
    std::unique_ptr<OpusEncoder, EncoderDeleter> encoder(
        opus_encoder_create(sampleRate, 1, OPUS_APPLICATION_VOIP, &error));
    if (error != OPUS_OK)
        throw std::runtime_error(std::string("opus encoder: ") + opus_strerror(error));
    opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(kClipBitrate));
    opus_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(kClipComplexity));
    int lookahead = 0;
    opus_encoder_ctl(encoder.get(), OPUS_GET_LOOKAHEAD(&lookahead));

    const int scale = kGranuleRate / sampleRate;
    const int preSkip = lookahead * scale;
    const int frame = sampleRate / 50; // 20 ms
    // The encoder runs lookahead samples behind: feed that much silence after the clip so all of it
    // comes out, then let the last page's position cut the decoder's output to the clip's length.
    std::vector<qint16> input(samples.begin(), samples.end());
    const qsizetype needed = qsizetype(samples.size()) + lookahead;
    input.resize(std::size_t((needed + frame - 1) / frame * frame), 0);

    OggWriter ogg;
    ogg.add(headPacket(preSkip, sampleRate), true);
    ogg.pages(true);
    ogg.add(tagsPacket(), false);
    ogg.pages(true);

    const ogg_int64_t endGranule = preSkip + ogg_int64_t(samples.size()) * scale;
    unsigned char packet[1500];
    for (std::size_t at = 0; at < input.size(); at += std::size_t(frame)) {
        const opus_int32 bytes = opus_encode(encoder.get(), input.data() + at, frame, packet, sizeof packet);
        if (bytes < 0)
            throw std::runtime_error(std::string("opus encoder: ") + opus_strerror(bytes));
        const bool last = at + std::size_t(frame) >= input.size();
        const ogg_int64_t granule = last ? endGranule : ogg_int64_t(at + std::size_t(frame)) * scale;
        ogg.add(packet, bytes, granule, false, last);
        ogg.pages(false);
    }
    ogg.pages(true);
    return ogg.out;
}

} // namespace orvo::clips
