#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::display {

// Becomes the highlight word once the headword is the searched word: no later segment can equal it.
inline constexpr auto kHighlightSentinel = "KJFGSTPQVXoda";

// The words one rendering looks for; they live for that rendering only.
struct HighlightWords {
    QString HighlightWord;
};

// Writes an entry's marked-up content into rtfDisplay: "<TAG>segment" units styled by their tag, the
// headword followed by the raised homonym number found in listText, typographic codes of English text
// mapped, a closing full stop. Then puts the caret at 0 and takes down the search-progress panel.
// Contents of any length render whole.
void RenderEntry(frame::MainWindow& window, const QString& content, const QString& listText);

// Writes one segment that is not a headword at the insertion point, in the insertion style: raised
// 80 twips under "ES", on the baseline otherwise. Once the headword matched the highlight word, every
// segment but a lone "," gets a space in front.
void writeSegment(frame::MainWindow& window, const QString& tag, const QString& segment,
                  HighlightWords& words);

} // namespace orvo::display
