#pragma once

#include <QStringList>

namespace orvo::app {

// `orvo-dictionary lookup [--json] [--extended | --tamil] WORD…`: looks each word up in the real main
// window, offscreen, through the same commands a user starts (Search; Extended Search; Search over the
// Tamil box for a Unicode Tamil word), and prints the result list, the count caption, the
// messages the search showed and the first entry. Messages are answered with their first button.
// Returns 0 when every word was found, 1 when one was not, 2 on a usage or dictionary error: also for a
// word longer than a search takes, a --tamil word the Tamil box cannot hold, and a failure that ended
// the program (the words after it are not looked up).
// Needs a QApplication (offscreen is enough).
int runLookupCommand(const QStringList& arguments);

} // namespace orvo::app
