#pragma once

#include <QStringList>

namespace orvo::app {

// `orvo-dictionary lookup [--json] [--all] [--extended | --tamil] [--] [WORD... | -]`: looks each word up
// in the real main window, offscreen, through the same commands a user starts (Search; Extended Search;
// Search over the Tamil box for a Unicode Tamil word), and prints the result list, the count caption,
// the messages the search showed and the first item's entry (every item's with --all). Messages are
// answered with their first button. Words come from standard input, one a line, when none are given or
// where "-" stands; "--" ends the options. The dictionary is opened read-only and the histories are
// neither read nor written.
// --json prints one JSON object a word: the list, keys, count and messages, and "entry" (with --all also
// "entries"): the entry's styled runs and its fields (headword, homonym, pos, tamil, senses).
// Returns 0 when every word was found, 1 when one was not (or an input line was too long), 2 on a usage
// or dictionary error: also for a word longer than a search takes, a --tamil word the Tamil box cannot
// hold, and a failure that ended the program (the words after it are not looked up).
// Needs a QApplication (offscreen is enough).
int runLookupCommand(const QStringList& arguments);

} // namespace orvo::app
