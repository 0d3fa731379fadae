#pragma once

#include "platform/MediaPlayer.h"
#include "store/ClipArchive.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvo::store {
class Database;
}

namespace orvo::frame {
class MainWindow;
}

namespace orvo::display {

// The name of the temporary file a clip is played from.
inline constexpr const char* kPlayingFileName = "Wave.mp3";

// The sound table's clip reference for a word: the word's lookup key (hyphens, apostrophes, spaces,
// underscores, commas, em dashes and semicolons removed) is looked up; null when the table has no
// row. Throws StoreError.
std::optional<QString> clipReferenceOf(const store::Database& db, const QString& word);

// The clip a reference names, read from its archive in the program's folder.
store::ClipRead readReferencedClip(const QString& reference);

// Where a clip is written for one playing: Wave.mp3 in the program's folder, or in the per-user cache
// folder when the program's folder cannot take the file.
struct ClipPlaying {
    bool written = false;
    QString error;   // why the temporary file could not be written
    platform::PlayOutcome outcome = platform::PlayOutcome::Failed;
};
// Writes the clip into the temporary file, plays it once and deletes the file again. A file left over
// from an earlier playing is deleted first.
ClipPlaying playClip(const QByteArray& clip);

// Plays the clip the reference names. A missing archive gives the "Files Missing" message in the
// interface language; an archive that cannot be read gives a plain message with its description and
// error number; a number outside the archive's table, or a clip outside the file, gives "Pronunciation
// help not available". Nothing is left behind in any case. Returns how the playing ended (Failed when
// there was nothing to play).
platform::PlayOutcome PlayPronunciation(const QString& reference);

// The display's mouse press: a left press with exactly Ctrl held plays the word under the caret (or,
// with text selected or the caret at the end, the word last picked or searched for) and claims the
// click of the same press, so no look-up runs. Any other press ends that claim, so that a click whose
// release went to a message box cannot swallow the next one.
void rtfDisplayMouseDown(frame::MainWindow& window, int button, int shift);

// Wires the display's mouse press into the window.
void connectPronunciation(frame::MainWindow& window);

} // namespace orvo::display
