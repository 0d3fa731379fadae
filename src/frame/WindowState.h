#pragma once

#include "store/Recordset.h"

#include <QString>
#include <QList>

namespace orvo {

enum : qint16 {
    kWordSearch = 1, kExtendedSearch = 2, kPickedWordSearch = 3, // SearchKind
    kEnglishBox = 1, kTamilBox = 2,                              // SearchLanguage
};

// The key of one result-list item, read as list text, "%", source. The keys of one search share its
// search text rather than each holding a copy, so a long text costs once, not once an item.
struct ResultKey {
    QString listText; // the item's text (for the held-back headword: the item listed before it)
    QString source;   // the search text as typed, or the headword that produced the item
    bool isEmpty() const { return listText.isEmpty() && source.isEmpty(); } // an item listed without a key
    QString text() const { return isEmpty() ? QString() : listText + u'%' + source; }
    bool operator==(const ResultKey&) const = default;
};

// The main window's working values, shared by the look-up, display and input handlers.
// Everything starts as 0, false or empty when the window is created.
struct WindowState {
    store::Recordset ResultRecordset; // the rows the last lister stepped through; closed at unload
    qint16 SearchKind = 0;            // the search that filled the list: word, extended or picked word
    qint16 SearchLanguage = 0;        // the box the last search started from (kEnglishBox, kTamilBox)
    bool SearchCancelled = false;     // Cancel or Escape was pressed: the running pass stops at its next row
    bool ExtendedSearchActive = false; // the rows being read move the progress bar and number the label
    bool ExtendedSearchPass = false;  // the extended search's first pass (the headword itself) runs
    bool ExactMatchSeen = false;      // this search has held back the headword spelt exactly as typed
    qint16 ExactMatchPending = 0;     // 1 while that headword waits to be listed first by the next pass
    bool ExtendedTried = false;       // an extended search ran for this command: no second fallback, and
                                      // the entry highlights the searched word
    bool ExtendedResults = false;     // the list holds an extended search's results (every tag coloured)
    bool NoDirectMatch = false;       // a lister's query had no row: the picked word's click opens the entry
    QString SearchKey;                // the lookup key of the last search
    QString LastListedWord;           // the list text of the last row listed; its derived words follow it
    QList<ResultKey> ResultKeys;      // per result-list item: its list text and the text or headword behind it
    qint16 SelectedResultIndex = 0;   // the list index of the entry on show
    QString PickedWord;               // the word the entry highlights: the box's text, result key or click
    bool DisplayMouseDown = false;    // a pronunciation press claimed the display's click
    bool ComboKeyNavigation = false;  // a navigation key is down in a search box: its click does not search
    qint16 TamilTextLength = 0;       // the Tamil box's text length after its last key up ...
    qint16 TamilSelStart = 0;         // ... and its caret: a caret moved since closes the open consonant
    bool SoundInstalled = false;      // recorded pronunciations are installed: the logo shows its sound mark
    qint16 ProgressTicks = 0;         // the progress timer's counter: kept from search to search, so the
                                      // timer moves the bar in its first steps only
    // Whether the load read the history files: an unload after a failed start must not write empty
    // lists over histories it never read.
    bool EnglishHistoryRead = false;
    bool TamilHistoryRead = false;
};

} // namespace orvo
