#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// False for the commonest English words ("a", "the", "of" ... compared whole, lowered) while the
// English box is in use; always true for Tamil input.
bool ISValidWord(const frame::MainWindow& window, const QString& word);

// The longest text a search takes: what a text field of the dictionary holds.
inline constexpr qsizetype kLongestSearchText = 255;

// True, after saying so in the interface language, when text is longer than a search takes; such a
// text is never searched, not even in part, and stays in its box.
bool refuseTooLongText(const QString& text);

} // namespace orvo::lookup
