#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// The Search command (cmdSearch, Alt+S): searches the text of the search box in use, or shows the
// abbreviations document for "abbr", or says there is no word to search.
void cmdSearchClick(frame::MainWindow& window);

// One search of SearchKind over the search boxes' text: fills the list, selects item 0 (which opens its
// entry), updates the history, and handles the empty result (not-found message, or the one automatic
// extended search).
void RunSearch(frame::MainWindow& window);

// The word search proper: the headword and its homonyms, else the derived words of the key, else of
// the typed text with its first space or hyphen changed. On return text holds the lookup key.
void SearchWord(frame::MainWindow& window, QString& text);

// The fallback of a word search that found nothing: starts the Extended Search command (once per
// Search command: it sets ExtendedTried).
void startExtendedSearchFallback(frame::MainWindow& window);

} // namespace orvo::lookup
