#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::display {

// A word taken from the view's text: the word without its brackets, trailing punctuation and dashes,
// where it starts (a place in the text counted from 1) and how many characters it has.
struct CaretWord {
    QString word;
    int start = 1;
    int length = 0;
};

// The word around caret (counted from 0) in text: it runs from the last space before the character
// left of the caret to the next space; when no space follows the caret's place, it runs to the end of
// the text. Then "(" ")" , ; . ' : and the dashes "-" and the em dash are stripped from its ends.
CaretWord PickWordAtCaret(const QString& text, int caret);

// The entry display's click: the word under the caret is looked up through the command
// lookUpPickedWord, as Tamil when its font is the Tamil one (or more than one font), else as English.
// The first result is opened. A click that the pronunciation press has claimed (DisplayMouseDown) only clears
// the flag.
void rtfDisplayClick(frame::MainWindow& window);

// The display's double click: the word selection it made goes again (its click has run the look-up).
void rtfDisplayDblClick(frame::MainWindow& window);

// Wires the display's click, double click and key up (the shared shortcut keys) into the window.
void connectWordPickUp(frame::MainWindow& window);

} // namespace orvo::display
