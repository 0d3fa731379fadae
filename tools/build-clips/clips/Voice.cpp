#include "clips/Voice.h"

#include "clips/OggOpus.h"

#include <flite/flite.h>
#include <flite/flite_version.h>

#include <cstdlib>
#include <stdexcept>

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);

namespace orvo::clips {

namespace {

constexpr int kSilenceLevel = 104; // -50 dBFS of 32767
constexpr int kPadMs = 50;
constexpr unsigned kNoiseSeed = 1;

} // namespace

Voice::Voice()
{
    // flite_init only sets up tables; calling it again is harmless.
    flite_init();
    voice_ = register_cmu_us_rms(nullptr);
    if (!voice_)
        throw std::runtime_error("the rms voice could not be loaded");
}

QString Voice::fingerprint()
{
    return QStringLiteral("flite %1 cmu_us_rms, noise seed %2; silence below %3 trimmed to %4 ms; Ogg Opus %5 b/s, "
                          "complexity %6")
        .arg(QLatin1String(FLITE_PROJECT_VERSION)).arg(kNoiseSeed).arg(kSilenceLevel).arg(kPadMs).arg(kClipBitrate)
        .arg(kClipComplexity);
}

Voice::Speech Voice::speak(const QByteArray& text) const
{
    Speech speech;
    // The voice mixes random noise into its excitation: the same seed for every text makes a clip
    // depend on its text alone, not on what was spoken before it or in which process.
    std::srand(kNoiseSeed);
    cst_wave* wave = flite_text_to_wave(text.constData(), voice_);
    if (!wave)
        return speech;
    if (wave->num_channels == 1 && wave->num_samples > 0) {
        speech.samples.assign(wave->samples, wave->samples + wave->num_samples);
        speech.sampleRate = wave->sample_rate;
    }
    delete_wave(wave);
    return speech;
}

std::vector<qint16> trimSilence(const std::vector<qint16>& samples, int sampleRate)
{
    const auto loud = [](qint16 s) { return std::abs(int(s)) >= kSilenceLevel; };
    std::size_t first = 0;
    while (first < samples.size() && !loud(samples[first]))
        ++first;
    if (first == samples.size())
        return {};
    std::size_t last = samples.size();
    while (!loud(samples[last - 1]))
        --last;
    const std::size_t pad = std::size_t(sampleRate) * kPadMs / 1000;
    first = first > pad ? first - pad : 0;
    last = std::min(samples.size(), last + pad);
    return std::vector<qint16>(samples.begin() + std::ptrdiff_t(first), samples.begin() + std::ptrdiff_t(last));
}

} // namespace orvo::clips
