#pragma once

#include <QString>

namespace orvo::platform {

// How one playing ended.
enum class PlayOutcome {
    Ended,    // the media played to its end
    Failed,   // no player, or a file the player cannot play (missing, empty, not media)
    TimedOut, // still playing when the time-out passed; it is stopped
};

// The time-out of a pronunciation: about 100 seconds.
inline constexpr int kPlayTimeoutMs = 99999;

// Plays the media file once and returns at its end, on a failure, or after the time-out. While it waits
// the windows keep painting, but mouse and key input waits until it returns, so one playing never
// starts inside another. Uses Qt Multimedia on the GStreamer backend (set by the program at start-up);
// with no sound device GStreamer plays to a null sink in real time.
PlayOutcome PlayMediaFile(const QString& path, int timeoutMs = kPlayTimeoutMs);

// Chooses the GStreamer backend unless the environment already names one: the other backend crashes
// when the machine has no audio device. Call before the application object is made.
void chooseMediaBackend();

} // namespace orvo::platform
