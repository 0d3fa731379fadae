#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// The look-up of a word picked from the entry display (the command lookUpPickedWord): English goes to
// the word search first and to the extended search when that finds nothing, Tamil to the extended
// search at once. The word's box becomes the one in use; the history is updated when something was
// found, the not-found message shown when nothing was.
void lookUpPickedWord(frame::MainWindow& window, const QString& word, bool tamil);

} // namespace orvo::lookup
