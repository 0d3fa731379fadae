#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// Wires the English look-up into the window: the Search, Clear Word List, Next and Previous buttons,
// the English search box's events and keys, the result list's focus look and keys, and the commands
// search, clear, next, previous, focusSearchBox and lookUpPickedWord.
void connectLookup(frame::MainWindow& window);

// The English box's click: a pick from its history, Enter, or Next/Previous. Searches the box's text
// unless a search is in progress; then it only shows the most recent history entry.
void cboEngSearchClick(frame::MainWindow& window);

// Clear Word List (cmdClear, Alt+C): empties both search boxes, the entry, the list and the count.
void cmdClearClick(frame::MainWindow& window);

// Puts the searched text at the top of the history of the box in use after a search that listed
// something: ten entries, the same search (same key, upper-cased for English) never twice.
void UpdateSearchHistory(frame::MainWindow& window);

} // namespace orvo::lookup
