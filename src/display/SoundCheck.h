#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::display {

// Recorded pronunciations count as installed when the sound table lists more than ten words: the logo
// then shows its sound mark and SoundInstalled is set. Otherwise nothing changes.
void SoundImage(frame::MainWindow& window);

} // namespace orvo::display
