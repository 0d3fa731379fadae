#pragma once

#include "display/EntryRenderer.h"

#include <QString>
#include <optional>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::display {

// Colours of the searched word in an entry (0x00BBGGRR).
inline constexpr quint32 kHighlightColour = 3342489; // RGB 153, 0, 51: a piece inside a segment
inline constexpr quint32 kLastPieceColour = 200;     // RGB 200, 0, 0: the last piece of a segment

// The spelling of word that the entry content holds, when word has a space or hyphen: its spaces
// taken out or turned into hyphens (one or two), its hyphens taken out or turned into spaces, or a
// stored dash pair in their place, which comes back as "--". Nothing when no such spelling is found.
std::optional<QString> findVariantSpelling(const QString& word, const QString& content);

// First step of every rendering: sets PickedWord from the search box and the selected result key,
// writes the search box back when it is empty, and gives words the highlight word.
void chooseHighlightWords(frame::MainWindow& window, const QString& content, HighlightWords& words);

// The segment writer's highlighting, for a segment that is not a headword: after an extended search
// or a picked word, a segment holding the searched word is written with it coloured (whole-word walk
// or partial match as SearchMode says) and true returned. False, with nothing written, when the
// segment is to be written plainly.
bool writeHighlightedSegment(frame::MainWindow& window, const QString& tag, const QString& segment,
                             HighlightWords& words);

} // namespace orvo::display
