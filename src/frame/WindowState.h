#pragma once

#include "store/Recordset.h"

#include <QString>
#include <QStringList>

namespace orvo {

enum : qint16 {
    kWordSearch = 1, kExtendedSearch = 2, kPickedWordSearch = 3, // SearchKind
    kEnglishBox = 1, kTamilBox = 2,                              // SearchLanguage
};

// The main window's working values, shared by the look-up, display and input handlers.
// Everything starts as 0, false or empty when the window is created.
struct WindowState {
    store::Recordset ResultRecordset;
    qint16 SearchKind = 0;
    qint16 SearchLanguage = 0;
    bool SearchCancelled = false;
    bool ExtendedSearchActive = false;
    bool ExtendedSearchPass = false;
    bool ExactMatchSeen = false;
    qint16 ExactMatchPending = 0;
    bool ExtendedTried = false;
    bool ExtendedResults = false;
    bool NoDirectMatch = false;
    QString SearchKey;
    QString LastListedWord;
    QStringList ResultKeys;
    qint16 SelectedResultIndex = 0;
    QString PickedWord;
    bool DisplayMouseDown = false;
    bool ComboKeyNavigation = false;
    qint16 TamilTextLength = 0;
    qint16 TamilSelStart = 0;
    bool SoundInstalled = false;
    // Whether the load read the history files: an unload after a failed start must not write empty
    // lists over histories it never read.
    bool EnglishHistoryRead = false;
    bool TamilHistoryRead = false;
};

} // namespace orvo
