#pragma once

#include "lookup/ResultList.h"

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// The Extended Search command (cmdExtended, Alt+E, and the word search's fallback): searches the text
// of the search box in use inside every entry, with the progress frame and Cancel. A one-letter English
// word does nothing; a stop word is searched at once, without the frame for the first pass.
void cmdExtendedClick(frame::MainWindow& window);

// For callers outside the window (the command line): puts word into the English search box, makes it
// the box in use and runs the Extended Search command on it.
void runExtendedSearch(frame::MainWindow& window, const QString& word);

// The three passes: the headword equal to the text, the entries whose text holds it (whole words or
// partial as SearchMode says, or whole words for a picked word, SearchKind 3), and the derived words
// equal to it; then the count label, which counts every row the passes stepped through. On return
// text has lost its apostrophes.
void SearchExtended(frame::MainWindow& window, QString& text);

// The headword lister of the first two passes (Word, Content, WordID rows): lists each row as the
// derived-word listers do, holds back the headword spelt exactly as typed and lists it first in the
// next pass, moves the progress bar and label, and stops when Cancel or Escape is pressed. Returns the
// rows stepped through (the cancelled row not included), 0 when the list is full.
int DumptoResultExtend(frame::MainWindow& window, const ListQuery& query, const QString& typed);

// The progress timer's step (tmrProgress, also run at the start of every DumptoResultExtend).
void tmrProgressTimer(frame::MainWindow& window);

// The Cancel button of the progress frame.
void CmdCancelClick(frame::MainWindow& window);

// Wires the command into the window: cmdExtended, CmdCancel, tmrProgress and the shortcut command.
void connectExtendedSearch(frame::MainWindow& window);

// Whether the entry-text pass asks the dictionary's content index for its candidate rows (on by
// default, ProgramState::UseContentIndex). Off, every row is tried with the pattern: same rows, same
// order, only slower.
void setContentIndexUse(bool on);

} // namespace orvo::lookup
