#pragma once

#include <QStringList>

namespace orvo::app {

// `orvo-dictionary say WORD...` plays each word's recorded pronunciation in turn;
// `orvo-dictionary say --output FILE WORD` writes the word's clip (Ogg Opus) to FILE instead.
// A word is found the way Ctrl+click finds it: by its lookup key in the sound table.
// Returns 0 when every word had a clip, 1 when one had none, 2 on a usage error, a dictionary that
// cannot be opened, or a clip archive that is missing or damaged.
int runSayCommand(const QStringList& arguments);

} // namespace orvo::app
