#pragma once

#include <QByteArray>
#include <span>

namespace orvo::clips {

// The clips' encoding: Opus at 24 kb/s in an Ogg stream, tuned for speech. Such a file plays with
// GStreamer's base plugins whatever its name.
inline constexpr int kClipBitrate = 24000;
// The encoder's lowest complexity: three times as fast as its default, which set-up feels over tens of
// thousands of clips. At this rate the recogniser heard 500 words as well within its noise (94.6 % at 0,
// 94.0 % at 5, 96.6 % at 10).
inline constexpr int kClipComplexity = 0;

// Encodes 16-bit mono samples at sampleRate (8000, 12000, 16000, 24000 or 48000 Hz) as a complete Ogg
// Opus stream that decodes to exactly the given samples' length. Throws std::runtime_error when the
// encoder refuses the rate.
QByteArray encodeOggOpus(std::span<const qint16> samples, int sampleRate);

} // namespace orvo::clips
