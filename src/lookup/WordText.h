#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// The separator strippers that turn typed text into a lookup key. Each removes every occurrence of one
// character and leaves everything else (case, order) as it is.
QString StripApostrophes(QString& text); // also writes the result back into text
QString StripSpaces(const QString& text);
QString StripHyphens(const QString& text);
QString StripUnderscores(const QString& text);
QString StripDashes(const QString& text); // the em dash (Windows-1252 byte 0x97)
QString StripSemicolons(const QString& text);
QString StripCommas(const QString& text);

// The text through all seven strippers: the key the word search, the entry display and Next/Previous
// look words up by.
QString lookupKey(QString text);

// False for the commonest English words ("a", "the", "of" ... compared whole, lowered) while the
// English box is in use; always true for Tamil input.
bool ISValidWord(const frame::MainWindow& window, const QString& word);

// The main window's commands around a search: the six command buttons and the result list; enabling
// also enables the entry display when the list holds an item.
void DisableCommands(frame::MainWindow& window);
void EnableCommands(frame::MainWindow& window);

} // namespace orvo::lookup
