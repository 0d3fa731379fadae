#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct cst_voice_struct;

namespace orvo::clips {

// The voice the clips are spoken in: the rms voice of the flite synthesiser, used in-process. Of the
// voices in Debian's main section it was understood best by an offline recogniser (see the README).
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // A short text saying which voice and settings make the clips: clips made under another one are
    // never reused.
    static QString fingerprint();

    struct Speech {
        std::vector<qint16> samples;
        int sampleRate = 0;
    };
    // Speaks ASCII text; no samples when the synthesiser gives none.
    Speech speak(const QByteArray& text) const;

private:
    cst_voice_struct* voice_ = nullptr;
};

// Silence is cut from both ends: everything quieter than -50 dB of full scale, keeping 50 ms before
// the first and after the last louder sample. All of it goes when nothing is louder.
std::vector<qint16> trimSilence(const std::vector<qint16>& samples, int sampleRate);

} // namespace orvo::clips
